/*
 * Defines the "thmb" item reference type on top of SingleItemTypeReferenceBox, which supplies all
 * of its reading and properties; the empty IMPL only follows the same copy, move and swap pattern
 * as the other boxes.
 */
#include <ISOBMFF/THMB.hpp>

namespace ISOBMFF
{
    class THMB::IMPL
    {
    };

    THMB::THMB()
        : SingleItemTypeReferenceBox("thmb"), impl(std::make_unique<IMPL>())
    {
    }

    THMB::THMB(const THMB& other)
        : SingleItemTypeReferenceBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    THMB::THMB(THMB&& other) noexcept
        : SingleItemTypeReferenceBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    THMB::~THMB() = default;

    THMB& THMB::operator=(THMB other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(THMB& a, THMB& b) noexcept
    {
        swap(static_cast<SingleItemTypeReferenceBox&>(a), static_cast<SingleItemTypeReferenceBox&>(b));
        std::swap(a.impl, b.impl);
    }
}
