#pragma once

#include <ISOBMFF/BinaryStream.hpp>

#include <memory>

namespace ISOBMFF
{
    // A file named by a UTF-8 path, opened read-only. A file that cannot be opened still
    // yields a stream; Read and Tell on it throw "Invalid file stream".
    class BinaryFileStream : public BinaryStream
    {
    public:
        explicit BinaryFileStream(const std::string& path);
        // Reads a file that the caller has already opened (a POSIX descriptor, which stays the
        // caller's): the stream keeps a duplicate of it, so it reads that very file whatever
        // happens at its path later. A descriptor of anything but a regular file gives a stream
        // that failed to open.
        static std::unique_ptr<BinaryFileStream> FromDescriptor(int descriptor);
        BinaryFileStream(const BinaryFileStream&)            = delete;
        BinaryFileStream& operator=(const BinaryFileStream&) = delete;
        ~BinaryFileStream() override;

        // False when the file could not be opened or is no regular file.
        bool IsOpen() const;

        void     Read(uint8_t* destination, uint64_t count) override;
        uint64_t Tell() const override;
        uint64_t FileOffset() const override;
        void     Seek(int64_t offset, SeekDirection direction) override;

        using BinaryStream::Read;
        using BinaryStream::Seek;

        class IMPL;

    private:
        BinaryFileStream();

        friend class StreamAccess;
        std::unique_ptr<IMPL> impl;
    };
}
