/*
 * Reads a reference from one item to a list of items, in the width the parser's item reference
 * version selects. Version 0 reads 16-bit IDs, version 1 reads 32-bit IDs, an unset version falls
 * back to generic Box reading, and any higher version leaves the payload unread. A record-size
 * check runs before the ID list grows, and IDs are appended through AddToItemID, the same path
 * callers use.
 */
#include <ISOBMFF/SingleItemTypeReferenceBox.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Parser.hpp>
#include <ISOBMFF/Utils.hpp>

namespace ISOBMFF
{
    class SingleItemTypeReferenceBox::IMPL
    {
    public:
        uint32_t              fromItemID = 0;
        std::vector<uint32_t> toItemIDs;
    };

    SingleItemTypeReferenceBox::SingleItemTypeReferenceBox(const std::string& type)
        : Box(type), impl(std::make_unique<IMPL>())
    {
    }

    SingleItemTypeReferenceBox::SingleItemTypeReferenceBox(const SingleItemTypeReferenceBox& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    SingleItemTypeReferenceBox::SingleItemTypeReferenceBox(SingleItemTypeReferenceBox&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    SingleItemTypeReferenceBox::~SingleItemTypeReferenceBox() = default;

    SingleItemTypeReferenceBox& SingleItemTypeReferenceBox::operator=(SingleItemTypeReferenceBox other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(SingleItemTypeReferenceBox& a, SingleItemTypeReferenceBox& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties SingleItemTypeReferenceBox::GetDisplayableProperties() const
    {
        std::vector<std::string> toItemIDs;
        for (uint32_t itemID : impl->toItemIDs)
            toItemIDs.push_back(std::to_string(itemID));

        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("From item ID", std::to_string(impl->fromItemID));
        properties.emplace_back("To item IDs", Utils::ToString(toItemIDs));
        return properties;
    }

    void SingleItemTypeReferenceBox::ReadData(Parser& parser, BinaryStream& stream)
    {
        // The version comes from the parser, not from this box, so it must be set on the parser
        // before the box is read.
        const std::optional<uint8_t> version = parser.GetItemReferenceVersion();
        if (!version)
        {
            Box::ReadData(parser, stream);
            return;
        }
        // Versions above 1 are not parsed: the box keeps its IDs as they were and its payload is
        // left unread.
        if (*version > 1)
            return;

        const bool wide      = *version == 1;
        impl->fromItemID     = wide ? stream.ReadBigEndianUInt32() : stream.ReadBigEndianUInt16();
        const uint16_t count = stream.ReadBigEndianUInt16();
        // Checks that count records fit in what remains before any memory is reserved; for version
        // 0 with count 3 that is 6 bytes, for version 1 it is 12.
        RequireRecords(stream, count, wide ? 4 : 2);
        // Reserves on top of the current size, as reading appends to any IDs already held.
        impl->toItemIDs.reserve(impl->toItemIDs.size() + count);
        for (uint16_t i = 0; i < count; ++i)
            AddToItemID(wide ? stream.ReadBigEndianUInt32() : stream.ReadBigEndianUInt16());
    }

    uint32_t SingleItemTypeReferenceBox::GetFromItemID() const { return impl->fromItemID; }
    void SingleItemTypeReferenceBox::SetFromItemID(uint32_t itemID) { impl->fromItemID = itemID; }
    std::vector<uint32_t> SingleItemTypeReferenceBox::GetToItemIDs() const { return impl->toItemIDs; }
    void SingleItemTypeReferenceBox::AddToItemID(uint32_t itemID) { impl->toItemIDs.push_back(itemID); }
}
