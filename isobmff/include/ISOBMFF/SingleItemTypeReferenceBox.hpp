#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // One typed reference inside an "iref" box: a from item and its to items. The width of the
    // item IDs follows the version of the enclosing "iref"; met outside one, the box keeps its
    // payload as raw bytes.
    class SingleItemTypeReferenceBox : public Box
    {
    public:
        explicit SingleItemTypeReferenceBox(const std::string& type);
        SingleItemTypeReferenceBox(const SingleItemTypeReferenceBox& other);
        SingleItemTypeReferenceBox(SingleItemTypeReferenceBox&& other) noexcept;
        ~SingleItemTypeReferenceBox() override;

        SingleItemTypeReferenceBox& operator=(SingleItemTypeReferenceBox other);

        Properties GetDisplayableProperties() const override;
        // Appends the to item IDs read to those the box already holds.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        uint32_t              GetFromItemID() const;
        void                  SetFromItemID(uint32_t itemID);
        std::vector<uint32_t> GetToItemIDs() const;
        void                  AddToItemID(uint32_t itemID);

        friend void swap(SingleItemTypeReferenceBox& a, SingleItemTypeReferenceBox& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(SingleItemTypeReferenceBox& a, SingleItemTypeReferenceBox& b) noexcept;
}
