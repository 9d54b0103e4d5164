#pragma once

#include <ISOBMFF/BinaryStream.hpp>

#include <memory>

namespace ISOBMFF
{
    // Bytes held in memory, with the absolute file offset of their first byte.
    // The bytes are copied once at construction and never change afterwards, so copies of a
    // stream share them; each copy keeps its own position.
    class BinaryDataStream : public BinaryStream
    {
    public:
        BinaryDataStream();
        BinaryDataStream(const std::vector<uint8_t>& bytes, uint64_t fileOffset = 0);
        BinaryDataStream(const BinaryDataStream& other);
        BinaryDataStream(BinaryDataStream&& other) noexcept;
        ~BinaryDataStream() override;

        BinaryDataStream& operator=(BinaryDataStream other);

        void     Read(uint8_t* destination, uint64_t count) override;
        uint64_t Tell() const override;
        uint64_t FileOffset() const override;
        void     Seek(int64_t offset, SeekDirection direction) override;

        using BinaryStream::Read;
        using BinaryStream::Seek;

        friend void swap(BinaryDataStream& a, BinaryDataStream& b) noexcept;

        class IMPL;

    private:
        friend class StreamAccess;
        std::unique_ptr<IMPL> impl;
    };

    void swap(BinaryDataStream& a, BinaryDataStream& b) noexcept;
}
