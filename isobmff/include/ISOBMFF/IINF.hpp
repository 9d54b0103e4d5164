#pragma once

#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/FullBox.hpp>
#include <ISOBMFF/INFE.hpp>

namespace ISOBMFF
{
    // The item information box "iinf": an entry count (not trusted) and the "infe" entries
    // found up to its end. Children of other types are dropped.
    class IINF : public FullBox, public Container
    {
    public:
        IINF();
        IINF(const IINF& other);
        IINF(IINF&& other) noexcept;
        ~IINF() override;

        IINF& operator=(IINF other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        // Keeps only INFE boxes; anything else, an empty pointer included, is ignored.
        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        std::vector<std::shared_ptr<INFE>> GetEntries() const;
        // The first entry with that item ID, or empty.
        std::shared_ptr<INFE> GetItemInfo(uint32_t itemID) const;
        // An empty pointer is ignored.
        void AddEntry(std::shared_ptr<INFE> entry);

        friend void swap(IINF& a, IINF& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(IINF& a, IINF& b) noexcept;
}
