#pragma once

#include <ISOBMFF/DisplayableObjectContainer.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The item property association box "ipma": for each item ID, the 1-based indices of its
    // properties in the item property container "ipco". The version sets the width of the
    // item IDs (16 bits in version 0, 32 otherwise), flags bit 0 that of the associations.
    class IPMA : public FullBox, public DisplayableObjectContainer
    {
    public:
        class Entry;

        IPMA();
        IPMA(const IPMA& other);
        IPMA(IPMA&& other) noexcept;
        ~IPMA() override;

        IPMA& operator=(IPMA other);

        // Only "Entries": the box shows no version or flags.
        Properties GetDisplayableProperties() const override;
        void       WriteDescription(std::ostream& os, uint64_t indent) const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        std::vector<std::shared_ptr<Entry>> GetEntries() const;
        // The first entry for that item ID, or empty.
        std::shared_ptr<Entry> GetEntry(uint32_t itemID) const;
        // An empty pointer is ignored.
        void AddEntry(std::shared_ptr<Entry> entry);

        friend void swap(IPMA& a, IPMA& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    // The properties of one item.
    class IPMA::Entry : public DisplayableObject, public DisplayableObjectContainer
    {
    public:
        class Association;

        Entry();
        // Reads one entry with the box's version and flags.
        Entry(BinaryStream& stream, const IPMA& box);
        Entry(const Entry& other);
        Entry(Entry&& other) noexcept;
        ~Entry() override;

        Entry& operator=(Entry other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;
        void        WriteDescription(std::ostream& os, uint64_t indent) const override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        uint32_t GetItemID() const;
        void     SetItemID(uint32_t itemID);

        std::vector<std::shared_ptr<Association>> GetAssociations() const;
        // An empty pointer is ignored.
        void AddAssociation(std::shared_ptr<Association> association);

        friend void swap(Entry& a, Entry& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    // One property of an item: its 1-based index in "ipco" and whether a reader must
    // understand it to show the item.
    class IPMA::Entry::Association : public DisplayableObject
    {
    public:
        Association();
        // Reads one association, 1 or 2 bytes wide by the box's flags.
        Association(BinaryStream& stream, const IPMA& box);
        Association(const Association& other);
        Association(Association&& other) noexcept;
        ~Association() override;

        Association& operator=(Association other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;

        bool     GetEssential() const;
        void     SetEssential(bool essential);
        uint16_t GetPropertyIndex() const;
        void     SetPropertyIndex(uint16_t index);

        friend void swap(Association& a, Association& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(IPMA& a, IPMA& b) noexcept;
    void swap(IPMA::Entry& a, IPMA::Entry& b) noexcept;
    void swap(IPMA::Entry::Association& a, IPMA::Entry::Association& b) noexcept;
}
