/*
 * Provides the sources that payload references read from: a regular file read with positioned
 * reads, a shared byte vector, and a range of another stream. Each ReadAt checks the range against
 * the source's size before copying. FileSource owns its descriptor from Adopt until destruction,
 * and serves small reads from one cached block.
 */
#include "ByteSource.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/RegularFile.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ISOBMFF
{
    void ThrowNotEnoughData()
    {
        throw std::runtime_error("Invalid read - Not enough data available");
    }

    std::shared_ptr<FileSource> FileSource::Open(const std::string& path)
    {
        return Adopt(OpenRegularFile(path));
    }

    std::shared_ptr<FileSource> FileSource::Duplicate(int descriptor)
    {
        return Adopt(DuplicateRegularFile(descriptor));
    }

    // Takes ownership of the descriptor: each failure path closes it, and a negative descriptor
    // yields null without touching anything.
    std::shared_ptr<FileSource> FileSource::Adopt(int descriptor)
    {
        if (descriptor < 0)
            return nullptr;
        struct stat status = {};
        if (::fstat(descriptor, &status) != 0)
        {
            ::close(descriptor);
            return nullptr;
        }
        uint64_t size;
        try
        {
            // A negative size from fstat throws after the descriptor is closed, instead of
            // becoming a huge unsigned size.
            size = ToUnsignedCount(static_cast<int64_t>(status.st_size));
        }
        catch (...)
        {
            ::close(descriptor);
            throw;
        }
        return std::shared_ptr<FileSource>(new FileSource(descriptor, size));
    }

    FileSource::FileSource(int descriptor, uint64_t size)
        : descriptor(descriptor), size(size)
    {
    }

    FileSource::~FileSource()
    {
        ::close(descriptor);
    }

    uint64_t FileSource::Size() const
    {
        return size;
    }

    void FileSource::ReadAt(uint64_t offset, uint8_t* destination, uint64_t count)
    {
        // Written so that offset + count is never computed, which keeps the check from wrapping.
        if (offset > size || count > size - offset)
            ThrowNotEnoughData();

        // Box headers and small fields arrive a few bytes at a time: serve them from one
        // cached block instead of a system call each.
        if (count <= cacheBlockBytes)
        {
            // Refills unless the requested bytes lie wholly inside the cached block. The new block
            // starts at the requested offset, so the read that follows is always served from it.
            if (offset < cacheOffset || offset + count > cacheOffset + cache.size())
            {
                // Stops short at the end of the file, so the last block may be smaller than
                // cacheBlockBytes.
                uint64_t length = std::min<uint64_t>(cacheBlockBytes, size - offset);
                cache.resize(length);
                try
                {
                    ReadFromFile(offset, cache.data(), length);
                }
                catch (...)
                {
                    // Emptied on failure, so later reads never use a block that was only partly
                    // filled.
                    cache.clear();
                    throw;
                }
                cacheOffset = offset;
            }
            std::memcpy(destination, cache.data() + (offset - cacheOffset), count);
            return;
        }
        ReadFromFile(offset, destination, count);
    }

    void FileSource::ReadFromFile(uint64_t offset, uint8_t* destination, uint64_t count)
    {
        while (count > 0)
        {
            ssize_t got = ::pread(descriptor, destination, count, static_cast<off_t>(offset));
            // A read interrupted by a signal is retried. Short reads continue the loop from where
            // they stopped.
            if (got < 0 && errno == EINTR)
                continue;
            // A file that shrank after it was opened ends early: that is missing data, not
            // bytes to make up.
            if (got <= 0)
                ThrowNotEnoughData();
            destination += got;
            offset += static_cast<uint64_t>(got);
            count -= static_cast<uint64_t>(got);
        }
    }

    MemorySource::MemorySource(std::shared_ptr<const std::vector<uint8_t>> bytes)
        : bytes(std::move(bytes))
    {
    }

    uint64_t MemorySource::Size() const
    {
        return bytes->size();
    }

    void MemorySource::ReadAt(uint64_t offset, uint8_t* destination, uint64_t count)
    {
        if (offset > bytes->size() || count > bytes->size() - offset)
            ThrowNotEnoughData();
        // A zero-byte read at the very end passes the check and copies nothing.
        if (count > 0)
            std::memcpy(destination, bytes->data() + offset, count);
    }

    StreamSource::StreamSource(BinaryStream& stream, uint64_t size)
        : stream(stream), size(size)
    {
    }

    uint64_t StreamSource::Size() const
    {
        return size;
    }

    void StreamSource::ReadAt(uint64_t offset, uint8_t* destination, uint64_t count)
    {
        if (offset > size || count > size - offset)
            ThrowNotEnoughData();
        // Seeks to the absolute offset and leaves the stream's position after the bytes read, so
        // each read moves the wrapped stream.
        stream.Seek(ToSignedOffset(offset), BinaryStream::SeekDirection::Begin);
        stream.Read(destination, count);
    }
}
