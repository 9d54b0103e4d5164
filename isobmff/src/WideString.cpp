#include <ISOBMFF/WideString.hpp>

#include "platform/CodePage.hpp"

namespace ISOBMFF
{
    // wchar_t is 32 bits on Linux; the wide strings of this interface still carry UTF-16
    // code units, one per element, as the library's callers expect.
    std::wstring StringToWideString(const std::string& text)
    {
        std::u16string units = Platform::Utf8ToUtf16(text);
        return std::wstring(units.begin(), units.end());
    }

    std::string WideStringToString(const std::wstring& text)
    {
        std::u16string units;
        units.reserve(text.size());
        for (wchar_t c : text)
        {
            // A value that is no UTF-16 unit cannot be converted: it becomes U+FFFD.
            units += static_cast<uint32_t>(c) > 0xFFFF ? char16_t(0xFFFD) : static_cast<char16_t>(c);
        }
        return Platform::Utf16ToUtf8(units);
    }
}
