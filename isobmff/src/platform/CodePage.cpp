/*
 * Both conversions pass through single code points. Utf8ToUtf16 decodes UTF-8 bytes one code point
 * at a time with DecodeUtf8 and writes each as one or two UTF-16 units. Utf16ToUtf8 pairs
 * surrogates into code points and writes each one as UTF-8 bytes with EncodeUtf8.
 */
#include "CodePage.hpp"

#include <cstdint>

namespace ISOBMFF::Platform
{
    namespace
    {
        constexpr char32_t replacement = 0xFFFD;

        // Decodes one code point at text[i], advancing i past it. An ill-formed sequence yields
        // U+FFFD and consumes its maximal valid prefix (at least one byte), as Unicode advises.
        char32_t DecodeUtf8(const std::string& text, size_t& i)
        {
            // Bytes are read as unsigned so that lead and continuation bytes compare correctly
            // against 0x80 and above, since char may be signed.
            auto    byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
            uint8_t lead = byte(i++);
            if (lead < 0x80)
                return lead;

            int      length;
            char32_t value;
            // This range applies to the second byte only. It is narrowed for E0, ED, F0 and F4
            // leads to reject overlong forms, surrogates and values above U+10FFFF, then reset to
            // 80..BF for the later bytes.
            uint8_t  low = 0x80, high = 0xBF;
            // C0 and C1 are left out because they could only begin overlong two-byte forms. Leads
            // F5 and up, and stray continuation bytes 80..BF, fall through to the final else.
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2, value = lead & 0x1F;
            else if (lead >= 0xE0 && lead <= 0xEF)
            {
                length = 3, value = lead & 0x0F;
                if (lead == 0xE0)
                    low = 0xA0;
                if (lead == 0xED)
                    high = 0x9F;  // no surrogates
            }
            else if (lead >= 0xF0 && lead <= 0xF4)
            {
                length = 4, value = lead & 0x07;
                if (lead == 0xF0)
                    low = 0x90;
                if (lead == 0xF4)
                    high = 0x8F;
            }
            else
                return replacement;

            for (int k = 1; k < length; ++k)
            {
                // A truncated sequence returns U+FFFD without consuming anything further, so i
                // stays on the next unread byte. A zero byte ends the sequence just as it ends the
                // loop in Utf8ToUtf16.
                if (i >= text.size() || text[i] == '\0')
                    return replacement;
                uint8_t next = byte(i);
                // A bad continuation byte is not consumed, so it is decoded again as the next
                // lead: "E2 41" gives U+FFFD and then 'A'.
                if (next < low || next > high)
                    return replacement;
                low = 0x80, high = 0xBF;
                // For E2 82 AC, value starts at 0x2, becomes 0x82 and then 0x20AC.
                value = (value << 6) | (next & 0x3F);
                ++i;
            }
            return value;
        }

        void EncodeUtf8(char32_t c, std::string& out)
        {
            // Utf16ToUtf8 passes only values up to U+10FFFF, with lone surrogates already
            // replaced, so four bytes are the most ever written.
            if (c < 0x80)
                out += static_cast<char>(c);
            else if (c < 0x800)
            {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
            else if (c < 0x10000)
            {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
            else
            {
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }

        bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
        bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
    }

    std::u16string Utf8ToUtf16(const std::string& text)
    {
        std::u16string out;
        size_t         i = 0;
        while (i < text.size() && text[i] != '\0')
        {
            char32_t c = DecodeUtf8(text, i);
            if (c >= 0x10000)
            {
                // For example, U+1F600 minus 0x10000 is 0xF600, which gives the units 0xD83D and
                // 0xDE00.
                c -= 0x10000;
                out += static_cast<char16_t>(0xD800 + (c >> 10));
                out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            }
            else
                out += static_cast<char16_t>(c);
        }
        return out;
    }

    std::string Utf16ToUtf8(const std::u16string& text)
    {
        std::string out;
        for (size_t i = 0; i < text.size() && text[i] != u'\0'; ++i)
        {
            char16_t unit = text[i];
            char32_t c    = unit;
            // A high surrogate pairs only with a low one directly after it, and the ++i in the
            // formula consumes that low unit. A high surrogate at the end or before any other
            // unit, and any lone low surrogate, becomes U+FFFD.
            if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
            else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
                c = replacement;
            EncodeUtf8(c, out);
        }
        return out;
    }
}
