/*
 * Gives each box reader a bounded view over a shared byte source, so reads, seeks and nested views
 * cannot leave the box's range. Over starts the outermost view at a stream's current position,
 * borrowing the source of an existing view or of the library's memory and file streams, or
 * wrapping any other stream; Child then carves successive child ranges, each one level deeper.
 * SeekTarget holds the one bounds rule that every Seek uses, and Read checks the remaining length
 * before touching the source.
 */
#include "RangeStream.hpp"

#include "StreamAccess.hpp"

#include <ISOBMFF/Limits.hpp>

#include <limits>
#include <stdexcept>

namespace ISOBMFF
{
    namespace
    {
        [[noreturn]] void ThrowInvalidSeek()
        {
            throw std::runtime_error("Invalid seek offset");
        }

        // Negating INT64_MIN overflows int64_t, so that one value is refused instead of being
        // cast.
        uint64_t Magnitude(int64_t negative)
        {
            if (negative == std::numeric_limits<int64_t>::min())
                throw std::runtime_error("Bad numeric cast");
            return static_cast<uint64_t>(-negative);
        }
    }

    // The target may equal size, the end, but never pass it; for example with size 10 and position
    // 4, Current +7 throws because only 6 remain, Current -3 gives 1, End -2 gives 8 and Begin 10
    // gives 10.
    uint64_t SeekTarget(uint64_t position, uint64_t size, int64_t offset, BinaryStream::SeekDirection direction)
    {
        switch (direction)
        {
            case BinaryStream::SeekDirection::Begin:
                if (offset < 0 || static_cast<uint64_t>(offset) > size)
                    ThrowInvalidSeek();
                return static_cast<uint64_t>(offset);

            case BinaryStream::SeekDirection::End:
            {
                if (offset > 0)
                    ThrowInvalidSeek();
                uint64_t back = Magnitude(offset);
                if (back > size)
                    ThrowInvalidSeek();
                return size - back;
            }

            default:
                if (offset >= 0)
                {
                    // Testing position > size first keeps size - position from wrapping around as
                    // unsigned arithmetic.
                    if (position > size || static_cast<uint64_t>(offset) > size - position)
                        ThrowInvalidSeek();
                    return position + static_cast<uint64_t>(offset);
                }
                uint64_t back = Magnitude(offset);
                if (back > position)
                    ThrowInvalidSeek();
                return position - back;
        }
    }

    RangeStream::RangeStream(std::shared_ptr<ByteSource> source, uint64_t begin, uint64_t size, uint64_t fileOffset, uint32_t depth)
        : source(std::move(source)), begin(begin), size(size), fileOffset(fileOffset), depth(depth)
    {
    }

    RangeStream RangeStream::Over(BinaryStream& stream)
    {
        // Continues an existing view from its current position with the same source and depth, so
        // the new view covers exactly what the old one had left.
        if (auto* view = dynamic_cast<RangeStream*>(&stream))
            return RangeStream(view->source, view->begin + view->position, view->size - view->position,
                               view->fileOffset + view->position, view->depth);

        std::shared_ptr<ByteSource> source;
        if (auto* data = dynamic_cast<BinaryDataStream*>(&stream))
            source = StreamAccess::SourceOf(*data);
        else if (auto* file = dynamic_cast<BinaryFileStream*>(&stream))
            source = StreamAccess::SourceOf(*file);

        uint64_t start = stream.Tell();
        uint64_t rest  = stream.AvailableBytes();
        if (!source)
            source = std::make_shared<StreamSource>(stream, start + rest);
        return RangeStream(std::move(source), start, rest, stream.FileOffset() + start, 0);
    }

    RangeStream RangeStream::Child(uint64_t length) const
    {
        // size - position cannot underflow, since SeekTarget and Read keep position within [0,
        // size].
        if (length > size - position)
            ThrowNotEnoughData();
        if (depth >= Limits::maxNestingDepth)
            throw std::runtime_error("Boxes are nested too deeply");
        return RangeStream(source, begin + position, length, fileOffset + position, depth + 1);
    }

    void RangeStream::Read(uint8_t* destination, uint64_t count)
    {
        // Checked before anything is read, so a short read throws with neither the destination nor
        // the position changed.
        if (count > size - position)
            ThrowNotEnoughData();
        if (count == 0)
            return;
        source->ReadAt(begin + position, destination, count);
        position += count;
    }

    uint64_t RangeStream::Tell() const
    {
        return position;
    }

    uint64_t RangeStream::FileOffset() const
    {
        return fileOffset;
    }

    void RangeStream::Seek(int64_t offset, SeekDirection direction)
    {
        position = SeekTarget(position, size, offset, direction);
    }
}
