#pragma once

#include <ISOBMFF/BinaryStream.hpp>

#include <cstdio>
#include <string>

namespace ISOBMFF
{
    // Times and durations of the movie, track and media headers: 64 bits in version 1,
    // 32 bits widened without sign in every other version.
    inline uint64_t ReadVersionedUInt(BinaryStream& stream, uint8_t version)
    {
        return version == 1 ? stream.ReadBigEndianUInt64() : stream.ReadBigEndianUInt32();
    }

    // A float as "%f" prints it: six digits after the point.
    inline std::string FormatFloat(float value)
    {
        char text[64] = {};
        std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
        return text;
    }
}
