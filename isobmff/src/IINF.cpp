/*
 * Holds the entries of an item information box as INFE pointers. ReadData parses the full-box
 * header and steps past the declared entry count. It then fills the list from the child boxes the
 * parser reads, passing each one through AddBox. AddBox keeps only children that are INFE boxes.
 * GetBoxes and GetEntries hand out copies of the pointer list, and GetItemInfo finds an entry by
 * item ID.
 */
#include <ISOBMFF/IINF.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/ContainerBox.hpp>

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class IINF::IMPL
    {
    public:
        std::vector<std::shared_ptr<INFE>> entries;
    };

    IINF::IINF()
        : FullBox("iinf"), impl(std::make_unique<IMPL>())
    {
    }

    IINF::IINF(const IINF& other)
        : FullBox(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    IINF::IINF(IINF&& other) noexcept
        : FullBox(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    IINF::~IINF() = default;

    IINF& IINF::operator=(IINF other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IINF& a, IINF& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void IINF::ReadData(Parser& parser, BinaryStream& stream)
    {
        // The entry count after the header is 16 bits in version 0 and 32 bits in any other
        // version.
        FullBox::ReadData(parser, stream);
        // Entry count: the entries present are what counts.
        if (GetVersion() == 0)
            stream.ReadBigEndianUInt16();
        else
            stream.ReadBigEndianUInt32();

        // Clearing before adding makes a second read replace the entries instead of appending to
        // them.
        const std::vector<std::shared_ptr<Box>> children = ReadChildBoxes(parser, stream);
        impl->entries.clear();
        for (const auto& child : children)
            AddBox(child);
    }

    void IINF::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    void IINF::AddBox(std::shared_ptr<Box> box)
    {
        // dynamic_pointer_cast yields null for any child that is not an INFE, and AddEntry ignores
        // null, so such a child is dropped without error.
        AddEntry(std::dynamic_pointer_cast<INFE>(box));
    }

    std::vector<std::shared_ptr<Box>> IINF::GetBoxes() const
    {
        return {impl->entries.begin(), impl->entries.end()};
    }

    std::vector<std::shared_ptr<INFE>> IINF::GetEntries() const
    {
        return impl->entries;
    }

    std::shared_ptr<INFE> IINF::GetItemInfo(uint32_t itemID) const
    {
        // Linear scan that returns the first match, so with duplicate IDs the later entries are
        // never found; nullptr when no entry matches.
        for (const auto& entry : impl->entries)
            if (entry->GetItemID() == itemID)
                return entry;
        return nullptr;
    }

    void IINF::AddEntry(std::shared_ptr<INFE> entry)
    {
        if (entry)
            impl->entries.push_back(std::move(entry));
    }
}
