/*
 * Reads the primary item box: after the version and flags comes one item ID, 16 bits for version 0
 * and 32 bits for any other version, stored in a 32-bit field either way.
 */
#include <ISOBMFF/PITM.hpp>

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class PITM::IMPL
    {
    public:
        uint32_t itemID = 0;
    };

    PITM::PITM()
        : FullBox("pitm"), impl(std::make_unique<IMPL>())
    {
    }

    PITM::PITM(const PITM& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    PITM::PITM(PITM&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    PITM::~PITM() = default;

    PITM& PITM::operator=(PITM other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(PITM& a, PITM& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties PITM::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Item ID", std::to_string(impl->itemID));
        return properties;
    }

    void PITM::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // GetVersion holds the read value here only because FullBox::ReadData ran on the line
        // before.
        impl->itemID = GetVersion() == 0 ? stream.ReadBigEndianUInt16() : stream.ReadBigEndianUInt32();
    }

    uint32_t PITM::GetItemID() const { return impl->itemID; }
    void PITM::SetItemID(uint32_t itemID) { impl->itemID = itemID; }
}
