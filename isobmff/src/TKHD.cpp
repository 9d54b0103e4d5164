/*
 * Reads a "tkhd" full box, the header of one track, into fixed fields in order. The creation time,
 * modification time and duration take a width set by the FullBox version, while the remaining
 * fields are fixed-size big-endian values: track ID, layer, alternate group, volume, a
 * transformation matrix, and a width and height in 16.16 fixed point. The reserved words are read
 * so that later fields line up, but they are neither shown nor settable. Every field also has a
 * getter and setter pair.
 */
#include <ISOBMFF/TKHD.hpp>

#include "HeaderFields.hpp"

#include <array>

namespace ISOBMFF
{
    class TKHD::IMPL
    {
    public:
        // Held as 64-bit so values of either version fit.
        uint64_t                creationTime     = 0;
        uint64_t                modificationTime = 0;
        uint32_t                trackID          = 0;
        uint32_t                reserved1        = 0;
        uint64_t                duration         = 0;
        std::array<uint32_t, 2> reserved2        = {};
        uint16_t                layer            = 0;
        uint16_t                alternateGroup   = 0;
        uint16_t                volume           = 0;
        uint16_t                reserved3        = 0;
        Matrix                  matrix;
        float                   width  = 0;
        float                   height = 0;
    };

    TKHD::TKHD()
        : FullBox("tkhd"), impl(std::make_unique<IMPL>())
    {
    }

    TKHD::TKHD(const TKHD& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    TKHD::TKHD(TKHD&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    TKHD::~TKHD() = default;

    TKHD& TKHD::operator=(TKHD other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(TKHD& a, TKHD& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    // The fields must be read in exactly this order, because each one starts where the previous
    // one ended and any change shifts all later values.
    void TKHD::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // GetVersion is read after FullBox::ReadData has filled it; calling it earlier would
        // choose the width from a stale version.
        impl->creationTime     = ReadVersionedUInt(stream, GetVersion());
        impl->modificationTime = ReadVersionedUInt(stream, GetVersion());
        impl->trackID          = stream.ReadBigEndianUInt32();
        impl->reserved1        = stream.ReadBigEndianUInt32();
        impl->duration         = ReadVersionedUInt(stream, GetVersion());
        for (uint32_t& word : impl->reserved2)
            word = stream.ReadBigEndianUInt32();
        impl->layer          = stream.ReadBigEndianUInt16();
        impl->alternateGroup = stream.ReadBigEndianUInt16();
        impl->volume         = stream.ReadBigEndianUInt16();
        impl->reserved3      = stream.ReadBigEndianUInt16();
        impl->matrix         = stream.ReadMatrix();
        // 16 integer bits and 16 fractional bits, so the raw value 0x01400000 becomes 320.0.
        impl->width          = stream.ReadBigEndianFixedPoint(16, 16);
        impl->height         = stream.ReadBigEndianFixedPoint(16, 16);
    }

    Properties TKHD::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Creation time", std::to_string(impl->creationTime));
        properties.emplace_back("Modification time", std::to_string(impl->modificationTime));
        properties.emplace_back("Track ID", std::to_string(impl->trackID));
        properties.emplace_back("Duration", std::to_string(impl->duration));
        properties.emplace_back("Layer", std::to_string(impl->layer));
        properties.emplace_back("Alternate group", std::to_string(impl->alternateGroup));
        properties.emplace_back("Volume", std::to_string(impl->volume));
        properties.emplace_back("Matrix", impl->matrix.ToString());
        // FormatFloat is used for the fractional sizes, while the integer fields go through
        // std::to_string.
        properties.emplace_back("Width", FormatFloat(impl->width));
        properties.emplace_back("Height", FormatFloat(impl->height));
        return properties;
    }

    uint64_t TKHD::GetCreationTime() const { return impl->creationTime; }
    void TKHD::SetCreationTime(uint64_t value) { impl->creationTime = value; }
    uint64_t TKHD::GetModificationTime() const { return impl->modificationTime; }
    void TKHD::SetModificationTime(uint64_t value) { impl->modificationTime = value; }
    uint32_t TKHD::GetTrackID() const { return impl->trackID; }
    void TKHD::SetTrackID(uint32_t value) { impl->trackID = value; }
    uint64_t TKHD::GetDuration() const { return impl->duration; }
    void TKHD::SetDuration(uint64_t value) { impl->duration = value; }
    uint16_t TKHD::GetLayer() const { return impl->layer; }
    void TKHD::SetLayer(uint16_t value) { impl->layer = value; }
    uint16_t TKHD::GetAlternateGroup() const { return impl->alternateGroup; }
    void TKHD::SetAlternateGroup(uint16_t value) { impl->alternateGroup = value; }
    uint16_t TKHD::GetVolume() const { return impl->volume; }
    void TKHD::SetVolume(uint16_t value) { impl->volume = value; }
    Matrix TKHD::GetMatrix() const { return impl->matrix; }
    void TKHD::SetMatrix(Matrix matrix) { impl->matrix = std::move(matrix); }
    float TKHD::GetWidth() const { return impl->width; }
    void TKHD::SetWidth(float value) { impl->width = value; }
    float TKHD::GetHeight() const { return impl->height; }
    void TKHD::SetHeight(float value) { impl->height = value; }
}
