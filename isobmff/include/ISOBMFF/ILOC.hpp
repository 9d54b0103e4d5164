#pragma once

#include <ISOBMFF/DisplayableObjectContainer.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The item location box "iloc": for each item its ID, construction method, data reference,
    // base offset and extents. The widths of the offset, length, base offset and index fields
    // are declared once in the box's header. Values are kept as read: base offsets are not
    // added to extent offsets and no item data is fetched.
    class ILOC : public FullBox, public DisplayableObjectContainer
    {
    public:
        class Item;

        ILOC();
        ILOC(const ILOC& other);
        ILOC(ILOC&& other) noexcept;
        ~ILOC() override;

        ILOC& operator=(ILOC other);

        Properties GetDisplayableProperties() const override;
        void       WriteDescription(std::ostream& os, uint64_t indent) const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        // The declared field widths; only 2, 4 and 8 select a field when items are read.
        uint8_t GetOffsetSize() const;
        uint8_t GetLengthSize() const;
        uint8_t GetBaseOffsetSize() const;
        uint8_t GetIndexSize() const;
        void    SetOffsetSize(uint8_t size);
        void    SetLengthSize(uint8_t size);
        void    SetBaseOffsetSize(uint8_t size);
        void    SetIndexSize(uint8_t size);

        std::vector<std::shared_ptr<Item>> GetItems() const;
        // The first item with that ID, or empty.
        std::shared_ptr<Item> GetItem(uint32_t itemID) const;
        // An empty pointer is ignored.
        void AddItem(std::shared_ptr<Item> item);

        friend void swap(ILOC& a, ILOC& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    // One item: where its data lies.
    class ILOC::Item : public DisplayableObject, public DisplayableObjectContainer
    {
    public:
        class Extent;

        Item();
        // Reads one item at the stream's position with the box's version and field widths.
        Item(BinaryStream& stream, const ILOC& box);
        Item(const Item& other);
        Item(Item&& other) noexcept;
        ~Item() override;

        Item& operator=(Item other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;
        void        WriteDescription(std::ostream& os, uint64_t indent) const override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        uint32_t GetItemID() const;
        uint8_t  GetConstructionMethod() const;
        uint16_t GetDataReferenceIndex() const;
        uint64_t GetBaseOffset() const;
        void     SetItemID(uint32_t itemID);
        void     SetConstructionMethod(uint8_t method);
        void     SetDataReferenceIndex(uint16_t index);
        void     SetBaseOffset(uint64_t offset);

        std::vector<std::shared_ptr<Extent>> GetExtents() const;
        // An empty pointer is ignored.
        void AddExtent(std::shared_ptr<Extent> extent);

        friend void swap(Item& a, Item& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    // One extent of an item: an optional index, an offset and a length.
    class ILOC::Item::Extent : public DisplayableObject
    {
    public:
        Extent();
        // Reads one extent at the stream's position with the box's version and field widths.
        Extent(BinaryStream& stream, const ILOC& box);
        Extent(const Extent& other);
        Extent(Extent&& other) noexcept;
        ~Extent() override;

        Extent& operator=(Extent other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;

        uint64_t GetIndex() const;
        uint64_t GetOffset() const;
        uint64_t GetLength() const;
        void     SetIndex(uint64_t index);
        void     SetOffset(uint64_t offset);
        void     SetLength(uint64_t length);

        friend void swap(Extent& a, Extent& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(ILOC& a, ILOC& b) noexcept;
    void swap(ILOC::Item& a, ILOC::Item& b) noexcept;
    void swap(ILOC::Item::Extent& a, ILOC::Item::Extent& b) noexcept;
}
