#pragma once

#include <ISOBMFF/SingleItemTypeReferenceBox.hpp>

namespace ISOBMFF
{
    // The item reference "cdsc": the from item describes the to items (metadata such as Exif).
    class CDSC : public SingleItemTypeReferenceBox
    {
    public:
        CDSC();
        CDSC(const CDSC& other);
        CDSC(CDSC&& other) noexcept;
        ~CDSC() override;

        CDSC& operator=(CDSC other);

        friend void swap(CDSC& a, CDSC& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(CDSC& a, CDSC& b) noexcept;
}
