/*
 * Parses and holds an item location box: per item an ID, construction method, data reference index
 * and base offset, plus a list of extents, each with an index, offset and length. ReadData takes
 * the field widths from two nibble-packed bytes and stores them before it builds a LocationReader.
 * The reader copies those widths and the version from the box, then reads every item and its
 * extents against one shared record budget. Item and Extent also have constructors that read
 * themselves with a fresh reader of their own. For display, items hang under the box and extents
 * under each item.
 */
#include <ISOBMFF/ILOC.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Limits.hpp>

#include <algorithm>
#include <stdexcept>

namespace ISOBMFF
{
    namespace
    {
        // A declared size of 2, 4 or 8 selects a field of that many bytes; any other none.
        uint64_t FieldBytes(uint8_t size)
        {
            // Gives the byte cost used by the budget and matches ReadField. For example, a size of
            // 4 costs 4 bytes, while a size of 3 costs 0 because ReadField reads nothing for it.
            return size == 2 || size == 4 || size == 8 ? size : 0;
        }

        // Any width outside 2, 4 and 8 consumes no bytes and yields 0, so a field with an unusual
        // declared size ends up as zero.
        uint64_t ReadField(BinaryStream& stream, uint8_t size)
        {
            switch (size)
            {
                case 2: return stream.ReadBigEndianUInt16();
                case 4: return stream.ReadBigEndianUInt32();
                case 8: return stream.ReadBigEndianUInt64();
                default: return 0;
            }
        }

        // Reads items and extents in the layout the box's version and field widths select.
        // It keeps their number within a budget: no more records than the payload has bytes,
        // and no more than Limits::maxItemLocationEntries, because an extent whose fields are
        // all absent takes no bytes and could otherwise be declared tens of thousands of times
        // by a few bytes.
        class LocationReader
        {
        public:
            // The budget is the smaller of the stream's end position (Tell plus AvailableBytes)
            // and the fixed limit. The item-count claim and every extent-count claim made through
            // this reader draw on it.
            LocationReader(BinaryStream& stream, const ILOC& box)
                : stream(stream),
                  version(box.GetVersion()),
                  offsetSize(box.GetOffsetSize()),
                  lengthSize(box.GetLengthSize()),
                  baseOffsetSize(box.GetBaseOffsetSize()),
                  indexSize(box.GetIndexSize()),
                  budget(std::min(stream.Tell() + stream.AvailableBytes(), Limits::maxItemLocationEntries))
            {
            }

            // Claims count records of at least recordBytes bytes each before they are made.
            void Claim(uint64_t count, uint64_t recordBytes)
            {
                // RequireRecords gets the count and the per-record minimum first, so a count that
                // the remaining bytes can't hold is rejected before the budget is touched. The
                // budget check then also caps records that cost no bytes.
                RequireRecords(stream, count, recordBytes);
                if (count > budget)
                    throw std::runtime_error("Too many item locations");
                budget -= count;
            }

            uint64_t MinimumItemBytes() const
            {
                // Sums the ID, the optional construction-method field, the data reference index,
                // the base offset and the extent count. Example: version 1 with baseOffsetSize 4
                // gives 2 + 2 + 2 + 4 + 2 = 12; version 3 with baseOffsetSize 0 gives 0 + 0 + 2 +
                // 0 + 2 = 4.
                return ItemIDBytes() + (HasConstructionMethod() ? 2 : 0) + 2 + FieldBytes(baseOffsetSize) + 2;
            }

            void ReadItem(ILOC::Item& item)
            {
                // Versions above 2 read no ID, so the item keeps the ID it already has, which is 0
                // for a new Item.
                if (ItemIDBytes() == 2)
                    item.SetItemID(stream.ReadBigEndianUInt16());
                else if (ItemIDBytes() == 4)
                    item.SetItemID(stream.ReadBigEndianUInt32());
                // Only the low four bits of this 16-bit field are kept; for example, 0x0012 gives
                // 2.
                if (HasConstructionMethod())
                    item.SetConstructionMethod(static_cast<uint8_t>(stream.ReadBigEndianUInt16() & 0x0F));
                item.SetDataReferenceIndex(stream.ReadBigEndianUInt16());
                item.SetBaseOffset(ReadField(stream, baseOffsetSize));

                const uint16_t extentCount = stream.ReadBigEndianUInt16();
                // All of an item's extents are claimed before any is created, so an oversized
                // count throws before allocation. The count draws on the same budget as the items,
                // so items and extents together stay capped.
                Claim(extentCount, ExtentBytes());
                for (uint16_t i = 0; i < extentCount; ++i)
                {
                    auto extent = std::make_shared<ILOC::Item::Extent>();
                    ReadExtent(*extent);
                    item.AddExtent(extent);
                }
            }

            // Fields are read in the order index, offset, length. The index is read only in
            // versions 1 and 2 with a nonzero index size, and any width other than 2, 4 or 8 sets
            // its field to 0 without reading.
            void ReadExtent(ILOC::Item::Extent& extent)
            {
                if (HasExtentIndex())
                    extent.SetIndex(ReadField(stream, indexSize));
                extent.SetOffset(ReadField(stream, offsetSize));
                extent.SetLength(ReadField(stream, lengthSize));
            }

        private:
            // Version 2 has 32-bit item IDs, versions above 2 none.
            uint64_t ItemIDBytes() const { return version < 2 ? 2 : version == 2 ? 4 : 0; }
            // Only versions 1 and 2 carry the construction-method field and use the index width.
            bool     HasConstructionMethod() const { return version == 1 || version == 2; }
            bool     HasExtentIndex() const { return HasConstructionMethod() && indexSize != 0; }

            uint64_t ExtentBytes() const
            {
                // Minimum bytes per extent. Example: version 1 with indexSize 4, offsetSize 4 and
                // lengthSize 8 gives 4 + 4 + 8 = 16; version 0 with the same widths skips the
                // index and gives 12.
                return (HasExtentIndex() ? FieldBytes(indexSize) : 0) + FieldBytes(offsetSize) + FieldBytes(lengthSize);
            }

            BinaryStream& stream;
            uint8_t       version;
            uint8_t       offsetSize;
            uint8_t       lengthSize;
            uint8_t       baseOffsetSize;
            uint8_t       indexSize;
            // Records still allowed. Each Claim lowers it, and Claim throws before it could go
            // below zero.
            uint64_t      budget;
        };
    }

    class ILOC::IMPL
    {
    public:
        // Widths in bytes, taken from four-bit nibbles and so ranging from 0 to 15. Only 2, 4 and
        // 8 cause bytes to be read.
        uint8_t                            offsetSize     = 0;
        uint8_t                            lengthSize     = 0;
        uint8_t                            baseOffsetSize = 0;
        uint8_t                            indexSize      = 0;
        std::vector<std::shared_ptr<Item>> items;
    };

    ILOC::ILOC()
        : FullBox("iloc"), impl(std::make_unique<IMPL>())
    {
    }

    ILOC::ILOC(const ILOC& other)
        : FullBox(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    ILOC::ILOC(ILOC&& other) noexcept
        : FullBox(std::move(other)), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    ILOC::~ILOC() = default;

    ILOC& ILOC::operator=(ILOC other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(ILOC& a, ILOC& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties ILOC::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Offset size", std::to_string(impl->offsetSize));
        properties.emplace_back("Length size", std::to_string(impl->lengthSize));
        properties.emplace_back("Base offset size", std::to_string(impl->baseOffsetSize));
        // Index size is listed only for versions 1 and 2, the versions whose extents can read it.
        if (GetVersion() == 1 || GetVersion() == 2)
            properties.emplace_back("Index size", std::to_string(impl->indexSize));
        properties.emplace_back("Items", std::to_string(impl->items.size()));
        return properties;
    }

    void ILOC::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    void ILOC::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        const uint8_t sizes     = stream.ReadUInt8();
        // Example: a byte 0x48 gives offsetSize 4 and lengthSize 8.
        impl->offsetSize        = sizes >> 4;
        impl->lengthSize        = sizes & 0x0F;
        const uint8_t moreSizes = stream.ReadUInt8();
        impl->baseOffsetSize    = moreSizes >> 4;
        impl->indexSize         = moreSizes & 0x0F;
        // The item count is 16 bits before version 2 and 32 bits from version 2 on.
        const uint32_t itemCount = GetVersion() < 2 ? stream.ReadBigEndianUInt16() : stream.ReadBigEndianUInt32();

        // Clearing makes a repeated read replace the items. The reader is built only after the
        // widths are stored, because it copies them from this box through the getters.
        impl->items.clear();
        LocationReader reader(stream, *this);
        // All items are claimed up front at the minimum item size. An item count too large for the
        // remaining bytes or the limit therefore throws before any Item is allocated.
        reader.Claim(itemCount, reader.MinimumItemBytes());
        for (uint32_t i = 0; i < itemCount; ++i)
        {
            auto item = std::make_shared<Item>();
            reader.ReadItem(*item);
            AddItem(item);
        }
    }

    std::vector<std::shared_ptr<DisplayableObject>> ILOC::GetDisplayableObjects() const
    {
        return {impl->items.begin(), impl->items.end()};
    }

    uint8_t ILOC::GetOffsetSize() const { return impl->offsetSize; }
    uint8_t ILOC::GetLengthSize() const { return impl->lengthSize; }
    uint8_t ILOC::GetBaseOffsetSize() const { return impl->baseOffsetSize; }
    uint8_t ILOC::GetIndexSize() const { return impl->indexSize; }
    void ILOC::SetOffsetSize(uint8_t size) { impl->offsetSize = size; }
    void ILOC::SetLengthSize(uint8_t size) { impl->lengthSize = size; }
    void ILOC::SetBaseOffsetSize(uint8_t size) { impl->baseOffsetSize = size; }
    void ILOC::SetIndexSize(uint8_t size) { impl->indexSize = size; }

    std::vector<std::shared_ptr<ILOC::Item>> ILOC::GetItems() const
    {
        return impl->items;
    }

    std::shared_ptr<ILOC::Item> ILOC::GetItem(uint32_t itemID) const
    {
        // Linear scan in which the first item with the ID wins; returns nullptr when none matches.
        for (const auto& item : impl->items)
            if (item->GetItemID() == itemID)
                return item;
        return nullptr;
    }

    void ILOC::AddItem(std::shared_ptr<Item> item)
    {
        // A null item is ignored rather than stored.
        if (item)
            impl->items.push_back(std::move(item));
    }

    class ILOC::Item::IMPL
    {
    public:
        uint32_t                             itemID             = 0;
        // When read from a stream, this holds only the low four bits of its field.
        uint8_t                              constructionMethod = 0;
        uint16_t                             dataReferenceIndex = 0;
        uint64_t                             baseOffset         = 0;
        std::vector<std::shared_ptr<Extent>> extents;
    };

    ILOC::Item::Item()
        : impl(std::make_unique<IMPL>())
    {
    }

    // Reads one item with a reader of its own, whose budget starts fresh and covers only this
    // item's extents. The box supplies the version and widths.
    ILOC::Item::Item(BinaryStream& stream, const ILOC& box)
        : Item()
    {
        LocationReader(stream, box).ReadItem(*this);
    }

    ILOC::Item::Item(const Item& other)
        : DisplayableObject(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    ILOC::Item::Item(Item&& other) noexcept
        : DisplayableObject(other), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    ILOC::Item::~Item() = default;

    ILOC::Item& ILOC::Item::operator=(Item other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(ILOC::Item& a, ILOC::Item& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties ILOC::Item::GetDisplayableProperties() const
    {
        return {{"Item ID", std::to_string(impl->itemID)},
                {"Construction method", std::to_string(impl->constructionMethod)},
                {"Data reference index", std::to_string(impl->dataReferenceIndex)},
                {"Base offset", std::to_string(impl->baseOffset)},
                {"Extent count", std::to_string(impl->extents.size())}};
    }

    std::string ILOC::Item::GetName() const
    {
        return "Item";
    }

    void ILOC::Item::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    std::vector<std::shared_ptr<DisplayableObject>> ILOC::Item::GetDisplayableObjects() const
    {
        return {impl->extents.begin(), impl->extents.end()};
    }

    uint32_t ILOC::Item::GetItemID() const { return impl->itemID; }
    uint8_t ILOC::Item::GetConstructionMethod() const { return impl->constructionMethod; }
    uint16_t ILOC::Item::GetDataReferenceIndex() const { return impl->dataReferenceIndex; }
    uint64_t ILOC::Item::GetBaseOffset() const { return impl->baseOffset; }
    void ILOC::Item::SetItemID(uint32_t itemID) { impl->itemID = itemID; }
    void ILOC::Item::SetConstructionMethod(uint8_t method) { impl->constructionMethod = method; }
    void ILOC::Item::SetDataReferenceIndex(uint16_t index) { impl->dataReferenceIndex = index; }
    void ILOC::Item::SetBaseOffset(uint64_t offset) { impl->baseOffset = offset; }

    std::vector<std::shared_ptr<ILOC::Item::Extent>> ILOC::Item::GetExtents() const
    {
        return impl->extents;
    }

    void ILOC::Item::AddExtent(std::shared_ptr<Extent> extent)
    {
        if (extent)
            impl->extents.push_back(std::move(extent));
    }

    class ILOC::Item::Extent::IMPL
    {
    public:
        // Stays 0 unless the box version is 1 or 2 and its index size is nonzero.
        uint64_t index  = 0;
        uint64_t offset = 0;
        uint64_t length = 0;
    };

    ILOC::Item::Extent::Extent()
        : impl(std::make_unique<IMPL>())
    {
    }

    // Reads a single extent with a new reader. ReadExtent makes no Claim, so only the field reads
    // themselves advance the stream.
    ILOC::Item::Extent::Extent(BinaryStream& stream, const ILOC& box)
        : Extent()
    {
        LocationReader(stream, box).ReadExtent(*this);
    }

    ILOC::Item::Extent::Extent(const Extent& other)
        : DisplayableObject(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    ILOC::Item::Extent::Extent(Extent&& other) noexcept
        : DisplayableObject(other), impl(std::move(other.impl))
    {
    }

    ILOC::Item::Extent::~Extent() = default;

    ILOC::Item::Extent& ILOC::Item::Extent::operator=(Extent other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(ILOC::Item::Extent& a, ILOC::Item::Extent& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties ILOC::Item::Extent::GetDisplayableProperties() const
    {
        return {{"Index", std::to_string(impl->index)},
                {"Offset", std::to_string(impl->offset)},
                {"Length", std::to_string(impl->length)}};
    }

    std::string ILOC::Item::Extent::GetName() const
    {
        return "Extent";
    }

    uint64_t ILOC::Item::Extent::GetIndex() const { return impl->index; }
    uint64_t ILOC::Item::Extent::GetOffset() const { return impl->offset; }
    uint64_t ILOC::Item::Extent::GetLength() const { return impl->length; }
    void ILOC::Item::Extent::SetIndex(uint64_t index) { impl->index = index; }
    void ILOC::Item::Extent::SetOffset(uint64_t offset) { impl->offset = offset; }
    void ILOC::Item::Extent::SetLength(uint64_t length) { impl->length = length; }
}
