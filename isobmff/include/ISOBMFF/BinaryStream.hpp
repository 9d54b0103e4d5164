#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ISOBMFF
{
    class Matrix;
    class StreamAccess;

    // A run of bytes with a read position P (0 <= P <= size), read forward in big-endian,
    // little-endian or host order. FileOffset() is the absolute file offset of the stream's
    // first byte, so FileOffset() + Tell() is the file offset of the next byte.
    // Every failure throws std::runtime_error and leaves P as it was.
    class BinaryStream
    {
    public:
        enum class SeekDirection
        {
            Current = 0,
            Begin   = 1,
            End     = 2
        };

        BinaryStream()                           = default;
        BinaryStream(const BinaryStream&)        = default;
        BinaryStream& operator=(const BinaryStream&) = default;
        virtual ~BinaryStream()                  = default;

        virtual void     Read(uint8_t* destination, uint64_t count) = 0;
        virtual uint64_t Tell() const                                = 0;
        virtual uint64_t FileOffset() const                          = 0;
        virtual void     Seek(int64_t offset, SeekDirection direction) = 0;

        uint64_t AvailableBytes();
        bool     HasBytesAvailable();
        void     Get(uint8_t* destination, uint64_t offset, uint64_t count);

        std::vector<uint8_t> Read(uint64_t count);
        std::vector<uint8_t> ReadAllData();

        uint8_t  ReadUInt8();
        int8_t   ReadInt8();
        uint16_t ReadUInt16();
        uint32_t ReadUInt32();
        uint64_t ReadUInt64();

        uint16_t ReadBigEndianUInt16();
        uint32_t ReadBigEndianUInt24();
        uint32_t ReadBigEndianUInt32();
        uint64_t ReadBigEndianUInt64();

        uint16_t ReadLittleEndianUInt16();
        uint32_t ReadLittleEndianUInt32();
        uint64_t ReadLittleEndianUInt64();

        float ReadBigEndianFixedPoint(uint32_t integerBits, uint32_t fractionBits);
        float ReadLittleEndianFixedPoint(uint32_t integerBits, uint32_t fractionBits);

        std::string ReadFourCC();
        std::string ReadNULLTerminatedString();
        std::string ReadPascalString();
        std::string ReadString(uint64_t length);

        // Nine big-endian 32-bit words, a b u c d v x y w, kept raw (36 bytes).
        Matrix ReadMatrix();

        void Seek(int64_t offset);
    };

    // Checked conversions between the unsigned positions and counts and the signed seek
    // offsets: a value with its top bit set throws "Bad numeric cast".
    int64_t  ToSignedOffset(uint64_t value);
    uint64_t ToUnsignedCount(int64_t value);
}
