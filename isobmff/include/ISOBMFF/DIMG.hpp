#pragma once

#include <ISOBMFF/SingleItemTypeReferenceBox.hpp>

namespace ISOBMFF
{
    // The item reference "dimg": a derived image item is made from the to items (a grid of tiles, for example).
    class DIMG : public SingleItemTypeReferenceBox
    {
    public:
        DIMG();
        DIMG(const DIMG& other);
        DIMG(DIMG&& other) noexcept;
        ~DIMG() override;

        DIMG& operator=(DIMG other);

        friend void swap(DIMG& a, DIMG& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(DIMG& a, DIMG& b) noexcept;
}
