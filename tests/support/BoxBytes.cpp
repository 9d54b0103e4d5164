/*
 * Builds ISO base media file boxes as byte vectors for tests. Big-endian integers and raw type
 * characters are concatenated into size-prefixed plain boxes, large-size boxes and full boxes.
 */
#include "BoxBytes.hpp"

namespace TestSupport
{
    Bytes Concat(std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    Bytes BigEndian32(uint32_t value)
    {
        // Most significant byte first: 0x01020304 gives 01 02 03 04.
        return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    }

    Bytes BigEndian64(uint64_t value)
    {
        return Concat({BigEndian32(uint32_t(value >> 32)), BigEndian32(uint32_t(value))});
    }

    Bytes Text(const std::string& text)
    {
        return Bytes(text.begin(), text.end());
    }

    Bytes MakeBox(const std::string& type, const Bytes& payload)
    {
        // The size includes the 8-byte header, so a 4-byte payload gives 12. The type is copied as
        // given, without padding or trimming.
        return Concat({BigEndian32(uint32_t(8 + payload.size())), Text(type), payload});
    }

    Bytes MakeLargeBox(const std::string& type, const Bytes& payload)
    {
        // A size field of 1 means the real size follows as 64 bits, which makes the header 16
        // bytes.
        return Concat({BigEndian32(1), Text(type), BigEndian64(16 + payload.size()), payload});
    }

    Bytes MakeFullBox(const std::string& type, uint8_t version, uint32_t flags, const Bytes& payload)
    {
        // The version goes in the top byte and the flags in the low 24 bits; any higher flag bits
        // are dropped.
        return MakeBox(type, Concat({BigEndian32(uint32_t(version) << 24 | (flags & 0xFFFFFF)), payload}));
    }
}
