/*
 * Reads a user-type box: the first 16 payload bytes become the user type as hexadecimal text, and
 * the rest is kept as raw bytes. ToLowerHex does the conversion. GetUserType and GetPayload return
 * copies of the stored values. Copying duplicates the IMPL, moving hands it over, and assignment
 * swaps with a by-value argument.
 */
#include "UUID.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    namespace
    {
        // Read before the payload, so GetPayload never includes these bytes.
        constexpr uint64_t userTypeBytes = 16;

        std::string ToLowerHex(const std::vector<uint8_t>& bytes)
        {
            // Each byte gives two digits, high nibble first: 0x3A becomes "3a" and 0x05 becomes
            // "05", so leading zeros are kept.
            static const char digits[] = "0123456789abcdef";
            std::string       text;
            // Two characters per byte, reserved up front so the loop does not reallocate.
            text.reserve(bytes.size() * 2);
            for (uint8_t byte : bytes)
            {
                text.push_back(digits[byte >> 4]);
                text.push_back(digits[byte & 0x0F]);
            }
            return text;
        }
    }

    class UUID::IMPL
    {
    public:
        std::vector<uint8_t> payload;
        std::string          userType;
    };

    UUID::UUID()
        : Box("uuid"), impl(std::make_unique<IMPL>())
    {
    }

    UUID::UUID(const UUID& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    UUID::UUID(UUID&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    UUID::~UUID() = default;

    UUID& UUID::operator=(UUID other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(UUID& a, UUID& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void UUID::ReadData(Parser&, BinaryStream& stream)
    {
        // The order matters: ReadAllData takes only what follows the 16 user-type bytes.
        impl->userType = ToLowerHex(stream.Read(userTypeBytes));
        impl->payload  = stream.ReadAllData();
    }

    void UUID::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        // The header line only: neither the user type nor the payload is shown.
        DisplayableObject::WriteDescription(os, indent);
    }

    std::string UUID::GetUserType() const
    {
        return impl->userType;
    }

    std::vector<uint8_t> UUID::GetPayload() const
    {
        return impl->payload;
    }
}
