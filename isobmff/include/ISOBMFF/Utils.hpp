/*
 * Text helpers for box descriptions: padding to a width, hexadecimal forms of integers and byte
 * lists, and one string made from a list of strings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ISOBMFF::Utils
{
    std::string Pad(const std::string& text, uint64_t width);

    std::string ToHexString(uint8_t value);
    std::string ToHexString(uint16_t value);
    std::string ToHexString(uint32_t value);
    std::string ToHexString(uint64_t value);

    // Upper-case two-digit hexadecimal bytes separated by single blanks.
    std::string ToHexString(const std::vector<uint8_t>& bytes);

    std::string ToString(const std::vector<std::string>& strings);
}
