#pragma once

#include <string>

namespace ISOBMFF
{
    // UTF-8 <-> UTF-16. The wide string holds UTF-16 code units, one per wchar_t element,
    // also where wchar_t is 32 bits wide. Conversion stops at the first zero character,
    // ill-formed input becomes U+FFFD, and nothing ever throws.
    std::wstring StringToWideString(const std::string& text);
    std::string  WideStringToString(const std::wstring& text);
}
