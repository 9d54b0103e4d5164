#include <ISOBMFF/DIMG.hpp>

namespace ISOBMFF
{
    class DIMG::IMPL
    {
    };

    DIMG::DIMG()
        : SingleItemTypeReferenceBox("dimg"), impl(std::make_unique<IMPL>())
    {
    }

    DIMG::DIMG(const DIMG& other)
        : SingleItemTypeReferenceBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    DIMG::DIMG(DIMG&& other) noexcept
        : SingleItemTypeReferenceBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    DIMG::~DIMG() = default;

    DIMG& DIMG::operator=(DIMG other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(DIMG& a, DIMG& b) noexcept
    {
        swap(static_cast<SingleItemTypeReferenceBox&>(a), static_cast<SingleItemTypeReferenceBox&>(b));
        std::swap(a.impl, b.impl);
    }
}
