#pragma once

#include <string>

// The platform's UTF-8 <-> UTF-16 conversion. Each converts up to the input's first zero
// unit, turns ill-formed sequences into U+FFFD and never fails.
namespace ISOBMFF::Platform
{
    std::u16string Utf8ToUtf16(const std::string& text);
    std::string    Utf16ToUtf8(const std::u16string& text);
}
