/*
 * Declares the data-reference box. It is read as a FullBox first, so version and flags come before
 * the entry count. Its entries are then held through the Container interface, so the lookups by
 * name work on them as on a ContainerBox's children.
 */
#pragma once

#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The data-reference box: an entry count (not trusted) and the entry boxes up to its end.
    class DREF : public FullBox, public Container
    {
    public:
        DREF();
        DREF(const DREF& other);
        DREF(DREF&& other) noexcept;
        ~DREF() override;

        DREF& operator=(DREF other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        friend void swap(DREF& a, DREF& b) noexcept;

        class IMPL;

    private:
        // This is separate from FullBox's own impl, which keeps the version and flags.
        std::unique_ptr<IMPL> impl;
    };

    void swap(DREF& a, DREF& b) noexcept;
}
