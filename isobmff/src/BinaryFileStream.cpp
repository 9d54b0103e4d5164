/*
 * A BinaryStream that reads a regular file through a shared FileSource at its own position. When
 * the open was refused, the source is null: IsOpen reports false, Read and Tell throw "Invalid
 * file stream", and the size counts as 0. SourceOf returns the same FileSource, so a box that
 * keeps a payload reference also keeps the descriptor open after the stream is destroyed.
 */
#include <ISOBMFF/BinaryFileStream.hpp>

#include "RangeStream.hpp"
#include "StreamAccess.hpp"

#include <stdexcept>

namespace ISOBMFF
{
    class BinaryFileStream::IMPL
    {
    public:
        std::shared_ptr<FileSource> file;  // null when the file failed to open
        uint64_t                    position = 0;

        uint64_t Size() const { return file ? file->Size() : 0; }

        void RequireOpen() const
        {
            if (!file)
                throw std::runtime_error("Invalid file stream");
        }
    };

    BinaryFileStream::BinaryFileStream()
        : impl(std::make_unique<IMPL>())
    {
    }

    BinaryFileStream::BinaryFileStream(const std::string& path)
        : BinaryFileStream()
    {
        // FileSource::Open goes through OpenRegularFile, so a missing path, a pipe or a folder all
        // leave the source null.
        impl->file = FileSource::Open(path);
    }

    std::unique_ptr<BinaryFileStream> BinaryFileStream::FromDescriptor(int descriptor)
    {
        std::unique_ptr<BinaryFileStream> stream(new BinaryFileStream());
        // Works on a duplicate, so the caller keeps ownership of its own descriptor and may close
        // it.
        stream->impl->file = FileSource::Duplicate(descriptor);
        return stream;
    }

    BinaryFileStream::~BinaryFileStream() = default;

    bool BinaryFileStream::IsOpen() const
    {
        return impl->file != nullptr;
    }

    void BinaryFileStream::Read(uint8_t* destination, uint64_t count)
    {
        impl->RequireOpen();
        // The subtraction form avoids overflow. A zero-byte read past the end still passes, and it
        // returns before touching the file.
        if (count > impl->Size() - impl->position)
            ThrowNotEnoughData();
        if (count == 0)
            return;
        impl->file->ReadAt(impl->position, destination, count);
        impl->position += count;
    }

    uint64_t BinaryFileStream::Tell() const
    {
        impl->RequireOpen();
        return impl->position;
    }

    uint64_t BinaryFileStream::FileOffset() const
    {
        // Positions in a file stream are already file positions, so there is nothing to add.
        return 0;
    }

    void BinaryFileStream::Seek(int64_t offset, SeekDirection direction)
    {
        impl->position = SeekTarget(impl->position, impl->Size(), offset, direction);
    }

    std::shared_ptr<ByteSource> StreamAccess::SourceOf(const BinaryFileStream& stream)
    {
        return stream.impl->file;
    }
}
