#pragma once

#include "SecuredExport.hpp"

#include <string>
#include <vector>

// What the export needs to know of the MP4 it starts from.
namespace SecuredExport
{
    struct BoxPlace
    {
        std::string   type;
        std::uint64_t offset     = 0;  // first byte of the size field
        std::uint64_t headerSize = 0;  // 8, or 16 with a 64-bit size
        std::uint64_t size       = 0;  // whole box

        ByteRange Payload() const { return {offset + headerSize, size - headerSize}; }
    };

    // The boxes that follow one another in bytes[range]; throws when one does not fit.
    std::vector<BoxPlace> ReadBoxes(const Bytes& bytes, ByteRange range);

    struct InputMovie
    {
        std::uint32_t timescale = 0;  // media timescale of the first track (moov > trak > mdia > mdhd)
        ByteRange     moov;
        ByteRange     movieHeader;  // mvhd
        ByteRange     mdatPayload;
    };

    InputMovie ReadInputMovie(const Bytes& bytes);
}
