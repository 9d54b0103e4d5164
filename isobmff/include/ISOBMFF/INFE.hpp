#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // An item information entry "infe": the item's ID, protection index, type and name, and by
    // type its content type and encoding ("mime") or its URI type ("uri "). Strings are read
    // in the parser's preferred string type.
    class INFE : public FullBox
    {
    public:
        INFE();
        INFE(const INFE& other);
        INFE(INFE&& other) noexcept;
        ~INFE() override;

        INFE& operator=(INFE other);

        Properties GetDisplayableProperties() const override;
        // Fields that the version or the item type does not carry keep their values.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        uint32_t    GetItemID() const;
        uint16_t    GetItemProtectionIndex() const;
        std::string GetItemType() const;
        std::string GetItemName() const;
        std::string GetContentType() const;
        std::string GetContentEncoding() const;
        std::string GetItemURIType() const;

        void SetItemID(uint32_t itemID);
        void SetItemProtectionIndex(uint16_t index);
        void SetItemType(const std::string& type);
        void SetItemName(const std::string& name);
        void SetContentType(const std::string& type);
        void SetContentEncoding(const std::string& encoding);
        void SetItemURIType(const std::string& type);

        friend void swap(INFE& a, INFE& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(INFE& a, INFE& b) noexcept;
}
