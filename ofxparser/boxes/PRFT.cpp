/*
 * Reads the producer reference-time box into three numbers kept in the IMPL and returned by the
 * getters. ReadData skips to payload offset 8 and reads 4, 4 and 8 bytes big-endian, 24 bytes in
 * all. Copying duplicates the IMPL, moving hands the pointer over, and assignment swaps with a
 * by-value argument.
 */
#include "PRFT.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class PRFT::IMPL
    {
    public:
        // All three stay zero until ReadData runs.
        uint32_t ntpSeconds  = 0;
        uint32_t ntpFraction = 0;
        uint64_t mediaTime   = 0;
    };

    PRFT::PRFT()
        : Box("prft"), impl(std::make_unique<IMPL>())
    {
    }

    PRFT::PRFT(const PRFT& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    PRFT::PRFT(PRFT&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    PRFT::~PRFT() = default;

    PRFT& PRFT::operator=(PRFT other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(PRFT& a, PRFT& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void PRFT::ReadData(Parser&, BinaryStream& stream)
    {
        // Version, flags and reference track come first and are not needed.
        stream.Seek(8, BinaryStream::SeekDirection::Begin);
        // Example: seconds 3900000000 with fraction 0x80000000 (half of 2^32) is 3900000000.5 s
        // after the NTP epoch.
        impl->ntpSeconds  = stream.ReadBigEndianUInt32();
        impl->ntpFraction = stream.ReadBigEndianUInt32();
        // The version byte at offset 0 is never consulted; 64 bits are read in every case.
        impl->mediaTime   = stream.ReadBigEndianUInt64();
    }

    void PRFT::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        // The header line only: the times are not shown.
        DisplayableObject::WriteDescription(os, indent);
    }

    uint32_t PRFT::GetNTPSeconds() const { return impl->ntpSeconds; }
    uint32_t PRFT::GetNTPFraction() const { return impl->ntpFraction; }
    uint64_t PRFT::GetMediaTime() const { return impl->mediaTime; }
}
