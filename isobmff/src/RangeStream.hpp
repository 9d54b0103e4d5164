#pragma once

#include "ByteSource.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    // A bounded view [begin, begin + size) over a byte source: a box's payload as its reader
    // sees it. It cannot read past its end, so no box can read its parent's or its siblings'
    // bytes, and it counts how deeply it is nested.
    class RangeStream final : public BinaryStream
    {
    public:
        RangeStream(std::shared_ptr<ByteSource> source, uint64_t begin, uint64_t size, uint64_t fileOffset, uint32_t depth);

        // A view over the rest of any stream, from its position to its end; an existing view
        // keeps its source and depth, memory and file streams lend theirs.
        static RangeStream Over(BinaryStream& stream);

        // A view over the next length bytes, one nesting level deeper; does not move P.
        // Throws when the nesting depth passes Limits::maxNestingDepth.
        RangeStream Child(uint64_t length) const;

        void     Read(uint8_t* destination, uint64_t count) override;
        uint64_t Tell() const override;
        uint64_t FileOffset() const override;
        void     Seek(int64_t offset, SeekDirection direction) override;

        using BinaryStream::Read;
        using BinaryStream::Seek;

        const std::shared_ptr<ByteSource>& Source() const { return source; }
        uint64_t                           SourceOffset() const { return begin + position; }
        uint64_t                           Size() const { return size; }

    private:
        std::shared_ptr<ByteSource> source;
        uint64_t                    begin;
        uint64_t                    size;
        uint64_t                    position = 0;
        uint64_t                    fileOffset;
        uint32_t                    depth;
    };

    // Seek target within [0, size] by the library's rule; throws "Invalid seek offset" or
    // "Bad numeric cast" and leaves nothing changed on failure.
    uint64_t SeekTarget(uint64_t position, uint64_t size, int64_t offset, BinaryStream::SeekDirection direction);
}
