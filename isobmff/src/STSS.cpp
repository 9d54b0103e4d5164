/*
 * Reads an "stss" full box: a 32-bit big-endian count followed by that many 32-bit sample numbers,
 * appended to one vector. The entry count and index accessors read that vector, and each number is
 * shown as its own property.
 */
#include <ISOBMFF/STSS.hpp>

#include "EntryList.hpp"

namespace ISOBMFF
{
    class STSS::IMPL
    {
    public:
        std::vector<uint32_t> sampleNumbers;
    };

    STSS::STSS()
        : FullBox("stss"), impl(std::make_unique<IMPL>())
    {
    }

    STSS::STSS(const STSS& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    STSS::STSS(STSS&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    STSS::~STSS() = default;

    STSS& STSS::operator=(STSS other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(STSS& a, STSS& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void STSS::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        const uint32_t count = stream.ReadBigEndianUInt32();
        // Each entry is one 32-bit value; reading appends, so numbers already in the vector are
        // kept ahead of the new ones.
        AppendEntries(stream, count, {&impl->sampleNumbers});
    }

    Properties STSS::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        // One "Sample Number" property per entry, so a large table yields a long property list.
        for (uint32_t number : impl->sampleNumbers)
            properties.emplace_back("Sample Number", std::to_string(number));
        return properties;
    }

    uint64_t STSS::GetEntryCount() const
    {
        return impl->sampleNumbers.size();
    }

    uint32_t STSS::GetSampleNumber(uint64_t index) const
    {
        return EntryAt(impl->sampleNumbers, index);
    }
}
