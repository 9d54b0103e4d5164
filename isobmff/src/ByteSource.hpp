#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ISOBMFF
{
    class BinaryStream;

    // Random-access, read-only bytes that views of the box tree read from. A parse reads every
    // box through views over one source, so nested payloads are never copied level by level.
    class ByteSource
    {
    public:
        virtual ~ByteSource() = default;

        virtual uint64_t Size() const = 0;

        // Copies count bytes from offset; throws "Invalid read - Not enough data available"
        // when they are not all there (also when a file shrank after it was opened).
        virtual void ReadAt(uint64_t offset, uint8_t* destination, uint64_t count) = 0;

        // Whether boxes may keep a reference after the parse that read them has ended.
        virtual bool OutlivesParse() const = 0;
    };

    // An open file, read with positioned reads so that views need no shared file position.
    // Used by one thread at a time, like the parse that owns it.
    class FileSource : public ByteSource
    {
    public:
        // Returns null when the file cannot be opened or is not a regular file (the rules of
        // OpenRegularFile).
        static std::shared_ptr<FileSource> Open(const std::string& path);
        // Reads a file that the caller has opened, through a duplicate of its descriptor; null
        // under the same conditions as Open.
        static std::shared_ptr<FileSource> Duplicate(int descriptor);
        ~FileSource() override;

        uint64_t Size() const override;
        void     ReadAt(uint64_t offset, uint8_t* destination, uint64_t count) override;
        bool     OutlivesParse() const override { return true; }

    private:
        FileSource(int descriptor, uint64_t size);
        // Takes over a descriptor of a regular file (null for -1).
        static std::shared_ptr<FileSource> Adopt(int descriptor);
        void ReadFromFile(uint64_t offset, uint8_t* destination, uint64_t count);

        static constexpr uint64_t cacheBlockBytes = 64 * 1024;

        int                  descriptor;
        uint64_t             size;
        std::vector<uint8_t> cache;
        uint64_t             cacheOffset = 0;
    };

    // Immutable bytes in memory, shared by every stream and box that reads them.
    class MemorySource : public ByteSource
    {
    public:
        explicit MemorySource(std::shared_ptr<const std::vector<uint8_t>> bytes);

        uint64_t Size() const override;
        void     ReadAt(uint64_t offset, uint8_t* destination, uint64_t count) override;
        bool     OutlivesParse() const override { return true; }

        const std::shared_ptr<const std::vector<uint8_t>>& Bytes() const { return bytes; }

    private:
        std::shared_ptr<const std::vector<uint8_t>> bytes;
    };

    // A caller's own stream, which the library does not own: positioned reads seek it. Boxes
    // never keep a reference to it.
    class StreamSource : public ByteSource
    {
    public:
        StreamSource(BinaryStream& stream, uint64_t size);

        uint64_t Size() const override;
        void     ReadAt(uint64_t offset, uint8_t* destination, uint64_t count) override;
        bool     OutlivesParse() const override { return false; }

    private:
        BinaryStream& stream;
        uint64_t      size;
    };

    [[noreturn]] void ThrowNotEnoughData();
}
