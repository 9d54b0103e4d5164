/*
 * Parses and holds one item information entry, choosing the layout in ReadData by version.
 * Versions 0 and 1 read a 16-bit ID, a protection index and three strings, with no item type. From
 * version 2 on, a four-character item type follows the protection index and decides which trailing
 * strings are read. Fields that a layout doesn't read are not reset, so they keep their current
 * values, empty or 0 on a new entry.
 */
#include <ISOBMFF/INFE.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class INFE::IMPL
    {
    public:
        uint32_t    itemID              = 0;
        uint16_t    itemProtectionIndex = 0;
        // Filled only from version 2 on; a version 0 or 1 read leaves it untouched.
        std::string itemType;
        std::string itemName;
        std::string contentType;
        std::string contentEncoding;
        std::string itemURIType;
    };

    INFE::INFE()
        : FullBox("infe"), impl(std::make_unique<IMPL>())
    {
    }

    INFE::INFE(const INFE& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    INFE::INFE(INFE&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    INFE::~INFE() = default;

    INFE& INFE::operator=(INFE other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(INFE& a, INFE& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties INFE::GetDisplayableProperties() const
    {
        // Lists every field whatever the version, so fields the read did not fill show as empty or
        // 0.
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Item ID", std::to_string(impl->itemID));
        properties.emplace_back("Item protection index", std::to_string(impl->itemProtectionIndex));
        properties.emplace_back("Item type", impl->itemType);
        properties.emplace_back("Item name", impl->itemName);
        properties.emplace_back("Content type", impl->contentType);
        properties.emplace_back("Content encoding", impl->contentEncoding);
        properties.emplace_back("Item URI type", impl->itemURIType);
        return properties;
    }

    void INFE::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        const uint8_t version = GetVersion();
        if (version < 2)
        {
            impl->itemID              = stream.ReadBigEndianUInt16();
            impl->itemProtectionIndex = stream.ReadBigEndianUInt16();
            impl->itemName            = ReadPreferredString(parser, stream);
            impl->contentType         = ReadPreferredString(parser, stream);
            impl->contentEncoding     = ReadPreferredString(parser, stream);
            return;
        }

        // Version 2 has a 16-bit ID and version 3 a 32-bit one. Higher versions read no ID,
        // leaving itemID as it was.
        if (version == 2)
            impl->itemID = stream.ReadBigEndianUInt16();
        else if (version == 3)
            impl->itemID = stream.ReadBigEndianUInt32();
        impl->itemProtectionIndex = stream.ReadBigEndianUInt16();
        impl->itemType            = stream.ReadFourCC();
        impl->itemName            = ReadPreferredString(parser, stream);
        // Only a "mime" type carries content type and encoding, and only "uri ", with its trailing
        // space as a four-character code, carries a URI type. Any other type ends after the name.
        if (impl->itemType == "mime")
        {
            impl->contentType     = ReadPreferredString(parser, stream);
            impl->contentEncoding = ReadPreferredString(parser, stream);
        }
        else if (impl->itemType == "uri ")
            impl->itemURIType = ReadPreferredString(parser, stream);
    }

    uint32_t INFE::GetItemID() const { return impl->itemID; }
    uint16_t INFE::GetItemProtectionIndex() const { return impl->itemProtectionIndex; }
    std::string INFE::GetItemType() const { return impl->itemType; }
    std::string INFE::GetItemName() const { return impl->itemName; }
    std::string INFE::GetContentType() const { return impl->contentType; }
    std::string INFE::GetContentEncoding() const { return impl->contentEncoding; }
    std::string INFE::GetItemURIType() const { return impl->itemURIType; }

    // Accepts 32 bits, though a read fills only 16 in versions below 3.
    void INFE::SetItemID(uint32_t itemID) { impl->itemID = itemID; }
    void INFE::SetItemProtectionIndex(uint16_t index) { impl->itemProtectionIndex = index; }
    void INFE::SetItemType(const std::string& type) { impl->itemType = type; }
    void INFE::SetItemName(const std::string& name) { impl->itemName = name; }
    void INFE::SetContentType(const std::string& type) { impl->contentType = type; }
    void INFE::SetContentEncoding(const std::string& encoding) { impl->contentEncoding = encoding; }
    void INFE::SetItemURIType(const std::string& type) { impl->itemURIType = type; }
}
