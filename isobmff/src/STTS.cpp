/*
 * Reads an "stts" full box: a 32-bit big-endian count, then that many pairs of 32-bit values, the
 * first of each pair going to the sample counts and the second to the sample offsets. Both vectors
 * are filled entry by entry together, so they keep the same length and index i of each describes
 * the same entry, which the display loop and the accessors rely on.
 */
#include <ISOBMFF/STTS.hpp>

#include "EntryList.hpp"

namespace ISOBMFF
{
    class STTS::IMPL
    {
    public:
        // Kept the same length as sampleOffsets; the loop in GetDisplayableProperties indexes both
        // with one counter.
        std::vector<uint32_t> sampleCounts;
        std::vector<uint32_t> sampleOffsets;
    };

    STTS::STTS()
        : FullBox("stts"), impl(std::make_unique<IMPL>())
    {
    }

    STTS::STTS(const STTS& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    STTS::STTS(STTS&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    STTS::~STTS() = default;

    STTS& STTS::operator=(STTS other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(STTS& a, STTS& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void STTS::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        const uint32_t count = stream.ReadBigEndianUInt32();
        // Each entry fills both vectors in the listed order, count then offset.
        AppendEntries(stream, count, {&impl->sampleCounts, &impl->sampleOffsets});
    }

    Properties STTS::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        for (size_t i = 0; i < impl->sampleCounts.size(); ++i)
        {
            properties.emplace_back("Sample Count", std::to_string(impl->sampleCounts[i]));
            properties.emplace_back("Sample Offset", std::to_string(impl->sampleOffsets[i]));
        }
        return properties;
    }

    uint64_t STTS::GetEntryCount() const
    {
        // Counts entries, pairs of values, not samples; the samples are the sum of the sample
        // counts.
        return impl->sampleCounts.size();
    }

    uint32_t STTS::GetSampleCount(uint64_t index) const
    {
        return EntryAt(impl->sampleCounts, index);
    }

    uint32_t STTS::GetSampleOffset(uint64_t index) const
    {
        return EntryAt(impl->sampleOffsets, index);
    }
}
