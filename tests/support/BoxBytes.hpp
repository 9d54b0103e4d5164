#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace TestSupport
{
    using Bytes = std::vector<uint8_t>;

    Bytes Concat(std::initializer_list<Bytes> parts);
    Bytes BigEndian32(uint32_t value);
    Bytes BigEndian64(uint64_t value);
    Bytes Text(const std::string& text);

    // A complete box: 32-bit size, type, payload.
    Bytes MakeBox(const std::string& type, const Bytes& payload = {});
    // The same with size 1 and a 64-bit size after the type.
    Bytes MakeLargeBox(const std::string& type, const Bytes& payload = {});
    // A full box: version and flags word, then the rest of the payload.
    Bytes MakeFullBox(const std::string& type, uint8_t version, uint32_t flags, const Bytes& payload = {});
}
