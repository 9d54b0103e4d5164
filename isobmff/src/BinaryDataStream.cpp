/*
 * An in-memory BinaryStream over one shared, immutable byte vector, with its own read position.
 * Reads and seeks move only the position, which counts from the start of the vector. FileOffset
 * reports where the vector lay in the larger file. StreamAccess::SourceOf hands the same vector to
 * boxes as a MemorySource, so a payload reference taken during the parse stays readable after the
 * stream is gone.
 */
#include <ISOBMFF/BinaryDataStream.hpp>

#include "RangeStream.hpp"
#include "StreamAccess.hpp"

#include <algorithm>

namespace ISOBMFF
{
    class BinaryDataStream::IMPL
    {
    public:
        // Starts as an empty vector, so a default-constructed stream throws on any read of one or
        // more bytes.
        std::shared_ptr<const std::vector<uint8_t>> bytes = std::make_shared<const std::vector<uint8_t>>();
        uint64_t                                    position   = 0;
        uint64_t                                    fileOffset = 0;
    };

    BinaryDataStream::BinaryDataStream()
        : impl(std::make_unique<IMPL>())
    {
    }

    BinaryDataStream::BinaryDataStream(const std::vector<uint8_t>& bytes, uint64_t fileOffset)
        : impl(std::make_unique<IMPL>())
    {
        // The caller's bytes are copied once here. Copies of the stream then share this vector and
        // each keeps its own position.
        impl->bytes      = std::make_shared<const std::vector<uint8_t>>(bytes);
        impl->fileOffset = fileOffset;
    }

    BinaryDataStream::BinaryDataStream(const BinaryDataStream& other)
        : BinaryStream(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    BinaryDataStream::BinaryDataStream(BinaryDataStream&& other) noexcept
        : BinaryStream(other), impl(std::move(other.impl))
    {
    }

    BinaryDataStream::~BinaryDataStream() = default;

    BinaryDataStream& BinaryDataStream::operator=(BinaryDataStream other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(BinaryDataStream& a, BinaryDataStream& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    void BinaryDataStream::Read(uint8_t* destination, uint64_t count)
    {
        const auto& bytes = *impl->bytes;
        // Compares against the bytes remaining instead of adding count to the position, so a huge
        // count cannot wrap. For example, 10 bytes at position 8 allow at most 2.
        if (count > bytes.size() - impl->position)
            ThrowNotEnoughData();
        std::copy_n(bytes.data() + impl->position, count, destination);
        impl->position += count;
    }

    uint64_t BinaryDataStream::Tell() const
    {
        return impl->position;
    }

    uint64_t BinaryDataStream::FileOffset() const
    {
        return impl->fileOffset;
    }

    void BinaryDataStream::Seek(int64_t offset, SeekDirection direction)
    {
        // The new position comes from SeekTarget, bounded by the vector's size.
        impl->position = SeekTarget(impl->position, impl->bytes->size(), offset, direction);
    }

    std::shared_ptr<ByteSource> StreamAccess::SourceOf(const BinaryDataStream& stream)
    {
        return std::make_shared<MemorySource>(stream.impl->bytes);
    }
}
