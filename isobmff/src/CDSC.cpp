/*
 * Gives the 'cdsc' item reference box its type and nothing more: reading and display all come from
 * SingleItemTypeReferenceBox, and the empty IMPL only keeps the copy, move and swap members in the
 * same shape as the other boxes.
 */
#include <ISOBMFF/CDSC.hpp>

namespace ISOBMFF
{
    class CDSC::IMPL
    {
    };

    CDSC::CDSC()
        : SingleItemTypeReferenceBox("cdsc"), impl(std::make_unique<IMPL>())
    {
    }

    CDSC::CDSC(const CDSC& other)
        : SingleItemTypeReferenceBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    CDSC::CDSC(CDSC&& other) noexcept
        : SingleItemTypeReferenceBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    CDSC::~CDSC() = default;

    CDSC& CDSC::operator=(CDSC other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(CDSC& a, CDSC& b) noexcept
    {
        swap(static_cast<SingleItemTypeReferenceBox&>(a), static_cast<SingleItemTypeReferenceBox&>(b));
        std::swap(a.impl, b.impl);
    }
}
