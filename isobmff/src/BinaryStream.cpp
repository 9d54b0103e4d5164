/*
 * Builds every typed read of BinaryStream on the subclass's Read, Tell and Seek. Multi-byte
 * integers come from a fixed byte array, put together most significant byte first, least
 * significant first, or copied in the machine's own order. Strings, fixed-point numbers and
 * whole-payload reads are built on the same calls. Each read that cannot be satisfied throws
 * "Invalid read - Not enough data available", and helpers that look ahead restore the position
 * before they return.
 */
#include <ISOBMFF/BinaryStream.hpp>

#include "ByteSource.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace ISOBMFF
{
    namespace
    {
        template <size_t N>
        std::array<uint8_t, N> ReadBytes(BinaryStream& stream)
        {
            // Zero-filled so the array is fully set even before Read fills it.
            std::array<uint8_t, N> bytes = {};
            stream.Read(bytes.data(), N);
            return bytes;
        }

        // N may be smaller than sizeof(T) for odd widths. For example, with N = 3 the bytes 01 02
        // 03 give 0x010203.
        template <typename T, size_t N = sizeof(T)>
        T BigEndian(const std::array<uint8_t, N>& bytes)
        {
            T value = 0;
            for (uint8_t byte : bytes)
                value = static_cast<T>((value << 8) | byte);
            return value;
        }

        template <typename T>
        T LittleEndian(const std::array<uint8_t, sizeof(T)>& bytes)
        {
            T value = 0;
            // Walks from the last byte to the first, so the bytes 01 02 give 0x0201.
            for (size_t i = sizeof(T); i-- > 0;)
                value = static_cast<T>((value << 8) | bytes[i]);
            return value;
        }

        template <typename T>
        T HostOrder(const std::array<uint8_t, sizeof(T)>& bytes)
        {
            T value;
            // Copies the bytes as they lie, so the result depends on the machine's byte order.
            std::memcpy(&value, bytes.data(), sizeof(T));
            return value;
        }

        // The word holds integerBits.fractionBits as an unsigned number. A fraction width of
        // 32 or more is taken as it stands (the whole word is fraction) instead of shifting
        // past the word's width.
        float FixedPoint(uint32_t word, uint32_t fractionBits)
        {
            if (fractionBits >= 32)
                return static_cast<float>(std::ldexp(static_cast<double>(word), -static_cast<int>(std::min(fractionBits, 1024u))));
            // For example, a 16.16 word 0x00018000 has integer part 1 and fraction 0x8000 / 65536
            // = 0.5, which gives 1.5.
            uint64_t scale    = uint64_t(1) << fractionBits;
            uint32_t integer  = word >> fractionBits;
            uint32_t fraction = static_cast<uint32_t>(word & (scale - 1));
            return static_cast<float>(integer) + static_cast<float>(fraction) / static_cast<float>(scale);
        }
    }

    int64_t ToSignedOffset(uint64_t value)
    {
        // Any value with the top bit set cannot be an int64_t offset, so it throws instead of
        // turning negative.
        if (value >> 63)
            throw std::runtime_error("Bad numeric cast");
        return static_cast<int64_t>(value);
    }

    uint64_t ToUnsignedCount(int64_t value)
    {
        if (value < 0)
            throw std::runtime_error("Bad numeric cast");
        return static_cast<uint64_t>(value);
    }

    // Leaves the position unchanged by seeking to the end, reading the size there, and seeking
    // back to where it started.
    uint64_t BinaryStream::AvailableBytes()
    {
        uint64_t position = Tell();
        Seek(0, SeekDirection::End);
        uint64_t size = Tell();
        Seek(ToSignedOffset(position), SeekDirection::Begin);
        return size - position;
    }

    bool BinaryStream::HasBytesAvailable()
    {
        return AvailableBytes() != 0;
    }

    // The offset counts from the current position, and the position is restored after the read, so
    // the caller's place in the stream is kept.
    void BinaryStream::Get(uint8_t* destination, uint64_t offset, uint64_t count)
    {
        uint64_t position = Tell();
        Seek(ToSignedOffset(offset), SeekDirection::Current);
        Read(destination, count);
        Seek(ToSignedOffset(position), SeekDirection::Begin);
    }

    std::vector<uint8_t> BinaryStream::Read(uint64_t count)
    {
        // Checked before the buffer exists, so a crafted length reserves no memory.
        if (count > AvailableBytes())
            ThrowNotEnoughData();
        std::vector<uint8_t> bytes(count);
        Read(bytes.data(), count);
        return bytes;
    }

    std::vector<uint8_t> BinaryStream::ReadAllData()
    {
        return Read(AvailableBytes());
    }

    uint8_t BinaryStream::ReadUInt8()
    {
        return ReadBytes<1>(*this)[0];
    }

    int8_t BinaryStream::ReadInt8()
    {
        return static_cast<int8_t>(ReadUInt8());
    }

    uint16_t BinaryStream::ReadUInt16() { return HostOrder<uint16_t>(ReadBytes<2>(*this)); }
    uint32_t BinaryStream::ReadUInt32() { return HostOrder<uint32_t>(ReadBytes<4>(*this)); }
    uint64_t BinaryStream::ReadUInt64() { return HostOrder<uint64_t>(ReadBytes<8>(*this)); }

    uint16_t BinaryStream::ReadBigEndianUInt16() { return BigEndian<uint16_t>(ReadBytes<2>(*this)); }
    // The three-byte field is widened into a 32-bit value.
    uint32_t BinaryStream::ReadBigEndianUInt24() { return BigEndian<uint32_t, 3>(ReadBytes<3>(*this)); }
    uint32_t BinaryStream::ReadBigEndianUInt32() { return BigEndian<uint32_t>(ReadBytes<4>(*this)); }
    uint64_t BinaryStream::ReadBigEndianUInt64() { return BigEndian<uint64_t>(ReadBytes<8>(*this)); }

    uint16_t BinaryStream::ReadLittleEndianUInt16() { return LittleEndian<uint16_t>(ReadBytes<2>(*this)); }
    uint32_t BinaryStream::ReadLittleEndianUInt32() { return LittleEndian<uint32_t>(ReadBytes<4>(*this)); }
    uint64_t BinaryStream::ReadLittleEndianUInt64() { return LittleEndian<uint64_t>(ReadBytes<8>(*this)); }

    float BinaryStream::ReadBigEndianFixedPoint(uint32_t integerBits, uint32_t fractionBits)
    {
        // Reads a 16-bit word only when the two widths add up to exactly 16. Every other layout
        // reads 32 bits, so 8.8 gives 0x0180 → 1.5.
        uint32_t word = integerBits + fractionBits == 16 ? ReadBigEndianUInt16() : ReadBigEndianUInt32();
        return FixedPoint(word, fractionBits);
    }

    float BinaryStream::ReadLittleEndianFixedPoint(uint32_t integerBits, uint32_t fractionBits)
    {
        uint32_t word = integerBits + fractionBits == 16 ? ReadLittleEndianUInt16() : ReadLittleEndianUInt32();
        return FixedPoint(word, fractionBits);
    }

    std::string BinaryStream::ReadFourCC()
    {
        auto bytes = ReadBytes<4>(*this);
        return std::string(bytes.begin(), bytes.end());
    }

    std::string BinaryStream::ReadNULLTerminatedString()
    {
        std::string text;
        for (;;)
        {
            uint8_t byte = 0;
            // Reads one byte at a time. A string with no zero byte before the end throws instead
            // of returning partial text.
            Read(&byte, 1);
            if (byte == 0)
                return text;
            text.push_back(static_cast<char>(byte));
        }
    }

    std::string BinaryStream::ReadPascalString()
    {
        uint8_t length = ReadUInt8();
        if (length == 0)
            return {};
        // A length byte of 0 returns an empty string above. Otherwise, up to 255 bytes are read
        // exactly as they stand.
        std::string text(length, '\0');
        Read(reinterpret_cast<uint8_t*>(text.data()), length);
        return text;
    }

    std::string BinaryStream::ReadString(uint64_t length)
    {
        if (length > AvailableBytes())
            ThrowNotEnoughData();
        // One extra zero byte ends the text even when the field has none. The field is always
        // consumed in full, but the text stops at its first zero byte, so "ab\0c" with length 4
        // gives "ab".
        std::vector<uint8_t> buffer(length + 1, 0);
        Read(buffer.data(), length);
        return std::string(reinterpret_cast<const char*>(buffer.data()));
    }

    void BinaryStream::Seek(int64_t offset)
    {
        Seek(offset, SeekDirection::Current);
    }
}
