#pragma once

#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The item reference box "iref": typed references between items, one reference box per
    // child. Its version sets the width of the item IDs in those children, which learn it
    // from the parser while they are read.
    class IREF : public FullBox, public Container
    {
    public:
        IREF();
        IREF(const IREF& other);
        IREF(IREF&& other) noexcept;
        ~IREF() override;

        IREF& operator=(IREF other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        // Children of every type are kept; an empty pointer is ignored.
        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        friend void swap(IREF& a, IREF& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(IREF& a, IREF& b) noexcept;
}
