/*
 * Formats values as display text: integers and byte lists as uppercase hexadecimal, strings padded
 * with spaces, and lists of strings joined with commas.
 */
#include <ISOBMFF/Utils.hpp>

#include <iomanip>
#include <sstream>

namespace ISOBMFF::Utils
{
    namespace
    {
        std::string Hex(uint64_t value, int digits)
        {
            std::ostringstream os;
            // setw and setfill pad only the digits, not the prefix, to the width chosen by each
            // overload, so a uint16_t 0x1F gives "0x001F".
            os << "0x" << std::hex << std::uppercase << std::setw(digits) << std::setfill('0') << value;
            return os.str();
        }
    }

    std::string Pad(const std::string& text, uint64_t width)
    {
        if (text.size() >= width)
            return text;
        // Pads on the right only; text as long as or longer than width comes back whole, and "ab"
        // at width 5 gives "ab   ".
        return text + std::string(static_cast<size_t>(width - text.size()), ' ');
    }

    std::string ToHexString(uint8_t value) { return Hex(value, 2); }
    std::string ToHexString(uint16_t value) { return Hex(value, 4); }
    std::string ToHexString(uint32_t value) { return Hex(value, 8); }
    std::string ToHexString(uint64_t value) { return Hex(value, 16); }

    std::string ToHexString(const std::vector<uint8_t>& bytes)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string       text;
        // Two digits per byte plus one separating space, so {0x0A, 0xFF} gives "0A FF"; an empty
        // vector gives an empty string.
        text.reserve(bytes.size() * 3);
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            if (i > 0)
                text += ' ';
            text += digits[bytes[i] >> 4];
            text += digits[bytes[i] & 0x0F];
        }
        return text;
    }

    std::string ToString(const std::vector<std::string>& strings)
    {
        std::string text;
        for (size_t i = 0; i < strings.size(); ++i)
        {
            // The separator goes before every element but the first, so {"a", "b"} gives "a, b".
            if (i > 0)
                text += ", ";
            text += strings[i];
        }
        return text;
    }
}
