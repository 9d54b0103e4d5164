#pragma once

#include <ISOBMFF/SingleItemTypeReferenceBox.hpp>

namespace ISOBMFF
{
    // The item reference "thmb": the from item is a thumbnail of the to items.
    class THMB : public SingleItemTypeReferenceBox
    {
    public:
        THMB();
        THMB(const THMB& other);
        THMB(THMB&& other) noexcept;
        ~THMB() override;

        THMB& operator=(THMB other);

        friend void swap(THMB& a, THMB& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(THMB& a, THMB& b) noexcept;
}
