/*
 * Parses the item property association box into entries, each an item ID with a list of
 * associations that point at properties by index. Field widths come from the box header: version 0
 * gives 2-byte item IDs and any other version 4, and flag bit 0 gives 2-byte associations,
 * otherwise 1. The Entry and Association stream constructors take the box to look up those widths,
 * so FullBox::ReadData must run before any entry is read. Entries and associations are held as
 * shared pointers and are also exposed as displayable children for the description.
 */
#include <ISOBMFF/IPMA.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    namespace
    {
        uint64_t ItemIDBytes(const IPMA& box)
        {
            return box.GetVersion() == 0 ? 2 : 4;
        }

        uint64_t AssociationBytes(const IPMA& box)
        {
            return (box.GetFlags() & 1) ? 2 : 1;
        }
    }

    class IPMA::IMPL
    {
    public:
        // Entries in file order, then any added by AddEntry; item IDs are not checked for
        // duplicates.
        std::vector<std::shared_ptr<Entry>> entries;
    };

    IPMA::IPMA()
        : FullBox("ipma"), impl(std::make_unique<IMPL>())
    {
    }

    IPMA::IPMA(const IPMA& other)
        : FullBox(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    // The moved-from box keeps a null impl, so it may only be assigned to or destroyed.
    IPMA::IPMA(IPMA&& other) noexcept
        : FullBox(std::move(other)), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    IPMA::~IPMA() = default;

    // The argument is taken by value and swapped in, so both copy and move assignment go through
    // the matching constructor first.
    IPMA& IPMA::operator=(IPMA other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IPMA& a, IPMA& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties IPMA::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Entries", std::to_string(impl->entries.size()));
        return properties;
    }

    void IPMA::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    void IPMA::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        const uint32_t count = stream.ReadBigEndianUInt32();
        // An entry takes at least its item ID and its association count.
        RequireRecords(stream, count, ItemIDBytes(*this) + 1);
        // Entries already present are kept, so the reserve grows the list by count rather than
        // replacing it.
        impl->entries.reserve(impl->entries.size() + count);
        for (uint32_t i = 0; i < count; ++i)
            AddEntry(std::make_shared<Entry>(stream, *this));
    }

    std::vector<std::shared_ptr<DisplayableObject>> IPMA::GetDisplayableObjects() const
    {
        return {impl->entries.begin(), impl->entries.end()};
    }

    std::vector<std::shared_ptr<IPMA::Entry>> IPMA::GetEntries() const
    {
        return impl->entries;
    }

    // Linear search that returns the first entry with a matching ID, or nullptr when none matches.
    std::shared_ptr<IPMA::Entry> IPMA::GetEntry(uint32_t itemID) const
    {
        for (const auto& entry : impl->entries)
            if (entry->GetItemID() == itemID)
                return entry;
        return nullptr;
    }

    // Null pointers are ignored, so the list never holds an empty entry.
    void IPMA::AddEntry(std::shared_ptr<Entry> entry)
    {
        if (entry)
            impl->entries.push_back(std::move(entry));
    }

    class IPMA::Entry::IMPL
    {
    public:
        uint32_t                                  itemID = 0;
        std::vector<std::shared_ptr<Association>> associations;
    };

    IPMA::Entry::Entry()
        : impl(std::make_unique<IMPL>())
    {
    }

    IPMA::Entry::Entry(BinaryStream& stream, const IPMA& box)
        : Entry()
    {
        // The item ID is read before the count, which is the record layout that the minimum size
        // in IPMA::ReadData assumes.
        impl->itemID        = ItemIDBytes(box) == 2 ? stream.ReadBigEndianUInt16() : stream.ReadBigEndianUInt32();
        // The count is one byte, so an entry read from the stream holds at most 255 associations.
        const uint8_t count = stream.ReadUInt8();
        // The count is checked against the association width before the reserve uses it.
        RequireRecords(stream, count, AssociationBytes(box));
        impl->associations.reserve(count);
        for (uint8_t i = 0; i < count; ++i)
            AddAssociation(std::make_shared<Association>(stream, box));
    }

    IPMA::Entry::Entry(const Entry& other)
        : DisplayableObject(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    IPMA::Entry::Entry(Entry&& other) noexcept
        : DisplayableObject(other), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    IPMA::Entry::~Entry() = default;

    IPMA::Entry& IPMA::Entry::operator=(Entry other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IPMA::Entry& a, IPMA::Entry& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties IPMA::Entry::GetDisplayableProperties() const
    {
        return {{"Item ID", std::to_string(impl->itemID)}, {"Associations", std::to_string(impl->associations.size())}};
    }

    std::string IPMA::Entry::GetName() const
    {
        return "Entry";
    }

    void IPMA::Entry::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    std::vector<std::shared_ptr<DisplayableObject>> IPMA::Entry::GetDisplayableObjects() const
    {
        // Associations are upcast into a new vector, so the description lists them in stored
        // order.
        return {impl->associations.begin(), impl->associations.end()};
    }

    uint32_t IPMA::Entry::GetItemID() const { return impl->itemID; }
    void IPMA::Entry::SetItemID(uint32_t itemID) { impl->itemID = itemID; }

    std::vector<std::shared_ptr<IPMA::Entry::Association>> IPMA::Entry::GetAssociations() const
    {
        return impl->associations;
    }

    void IPMA::Entry::AddAssociation(std::shared_ptr<Association> association)
    {
        if (association)
            impl->associations.push_back(std::move(association));
    }

    class IPMA::Entry::Association::IMPL
    {
    public:
        bool     essential     = false;
        // Holds the low 15 or 7 bits of the association; IPCO treats 0 as no property and n as its
        // child n-1.
        uint16_t propertyIndex = 0;
    };

    IPMA::Entry::Association::Association()
        : impl(std::make_unique<IMPL>())
    {
    }

    IPMA::Entry::Association::Association(BinaryStream& stream, const IPMA& box)
        : Association()
    {
        // Example: with 2-byte associations 0x8003 gives essential and index 3; with 1-byte ones
        // 0x85 gives essential and index 5.
        if (AssociationBytes(box) == 2)
        {
            const uint16_t value = stream.ReadBigEndianUInt16();
            impl->essential      = (value & 0x8000) != 0;
            impl->propertyIndex  = value & 0x7FFF;
        }
        else
        {
            const uint8_t value = stream.ReadUInt8();
            impl->essential     = (value & 0x80) != 0;
            impl->propertyIndex = value & 0x7F;
        }
    }

    IPMA::Entry::Association::Association(const Association& other)
        : DisplayableObject(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    IPMA::Entry::Association::Association(Association&& other) noexcept
        : DisplayableObject(other), impl(std::move(other.impl))
    {
    }

    IPMA::Entry::Association::~Association() = default;

    IPMA::Entry::Association& IPMA::Entry::Association::operator=(Association other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IPMA::Entry::Association& a, IPMA::Entry::Association& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties IPMA::Entry::Association::GetDisplayableProperties() const
    {
        return {{"Essential", YesNo(impl->essential)}, {"Property index", std::to_string(impl->propertyIndex)}};
    }

    std::string IPMA::Entry::Association::GetName() const
    {
        return "Association";
    }

    bool IPMA::Entry::Association::GetEssential() const { return impl->essential; }
    void IPMA::Entry::Association::SetEssential(bool essential) { impl->essential = essential; }
    uint16_t IPMA::Entry::Association::GetPropertyIndex() const { return impl->propertyIndex; }
    // The setter stores any 16-bit value, although a value read from the stream never exceeds
    // 0x7FFF.
    void IPMA::Entry::Association::SetPropertyIndex(uint16_t index) { impl->propertyIndex = index; }
}
