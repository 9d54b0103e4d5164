/*
 * Reads a movie header box field by field in file order and exposes the main fields through
 * getters and setters. Times and duration are sized by the version through ReadVersionedUInt, so
 * FullBox::ReadData must run first; after them the layout is fixed. The reserved and predefined
 * words are read so the stream stays aligned, and they are stored but have no accessors and are
 * not displayed. The matrix comes from BinaryStream::ReadMatrix, which reads nine 32-bit words.
 */
#include <ISOBMFF/MVHD.hpp>

#include "HeaderFields.hpp"

#include <array>

namespace ISOBMFF
{
    class MVHD::IMPL
    {
    public:
        uint64_t                creationTime     = 0;
        uint64_t                modificationTime = 0;
        uint32_t                timescale        = 0;
        uint64_t                duration         = 0;
        uint32_t                rate             = 0;
        uint16_t                volume           = 0;
        uint16_t                reserved1        = 0;
        // These array sizes set how many words are consumed; changing them shifts every field read
        // after them.
        std::array<uint32_t, 2> reserved2        = {};
        Matrix                  matrix;
        std::array<uint32_t, 6> predefined = {};
        uint32_t                nextTrackID = 0;
    };

    MVHD::MVHD()
        : FullBox("mvhd"), impl(std::make_unique<IMPL>())
    {
    }

    MVHD::MVHD(const MVHD& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    MVHD::MVHD(MVHD&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    MVHD::~MVHD() = default;

    MVHD& MVHD::operator=(MVHD other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(MVHD& a, MVHD& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void MVHD::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        impl->creationTime     = ReadVersionedUInt(stream, GetVersion());
        impl->modificationTime = ReadVersionedUInt(stream, GetVersion());
        impl->timescale        = stream.ReadBigEndianUInt32();
        impl->duration         = ReadVersionedUInt(stream, GetVersion());
        // From here the fixed fields take 80 bytes: rate 4, volume 2, reserved 2, reserved words
        // 8, matrix 36, predefined 24 and next track ID 4.
        impl->rate             = stream.ReadBigEndianUInt32();
        impl->volume           = stream.ReadBigEndianUInt16();
        impl->reserved1        = stream.ReadBigEndianUInt16();
        for (uint32_t& word : impl->reserved2)
            word = stream.ReadBigEndianUInt32();
        impl->matrix = stream.ReadMatrix();
        for (uint32_t& word : impl->predefined)
            word = stream.ReadBigEndianUInt32();
        impl->nextTrackID = stream.ReadBigEndianUInt32();
    }

    Properties MVHD::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Creation time", std::to_string(impl->creationTime));
        properties.emplace_back("Modification time", std::to_string(impl->modificationTime));
        properties.emplace_back("Timescale", std::to_string(impl->timescale));
        properties.emplace_back("Duration", std::to_string(impl->duration));
        // Rate and volume are shown as the raw integers read, with no scaling.
        properties.emplace_back("Rate", std::to_string(impl->rate));
        properties.emplace_back("Volume", std::to_string(impl->volume));
        properties.emplace_back("Matrix", impl->matrix.ToString());
        properties.emplace_back("Next track ID", std::to_string(impl->nextTrackID));
        return properties;
    }

    uint64_t MVHD::GetCreationTime() const { return impl->creationTime; }
    void MVHD::SetCreationTime(uint64_t value) { impl->creationTime = value; }
    uint64_t MVHD::GetModificationTime() const { return impl->modificationTime; }
    void MVHD::SetModificationTime(uint64_t value) { impl->modificationTime = value; }
    uint32_t MVHD::GetTimescale() const { return impl->timescale; }
    void MVHD::SetTimescale(uint32_t value) { impl->timescale = value; }
    uint64_t MVHD::GetDuration() const { return impl->duration; }
    void MVHD::SetDuration(uint64_t value) { impl->duration = value; }
    uint32_t MVHD::GetRate() const { return impl->rate; }
    void MVHD::SetRate(uint32_t value) { impl->rate = value; }
    uint16_t MVHD::GetVolume() const { return impl->volume; }
    void MVHD::SetVolume(uint16_t value) { impl->volume = value; }
    // Returns a copy, because Matrix's copy constructor makes a new impl, so changes to the result
    // leave the box unchanged; SetMatrix is the way to change it.
    Matrix MVHD::GetMatrix() const { return impl->matrix; }
    void MVHD::SetMatrix(const Matrix& matrix) { impl->matrix = matrix; }
    uint32_t MVHD::GetNextTrackID() const { return impl->nextTrackID; }
    void MVHD::SetNextTrackID(uint32_t value) { impl->nextTrackID = value; }
}
