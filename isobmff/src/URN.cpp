/*
 * Provides the "urn " full box, whose four-character type ends in a space; this file defines only
 * construction, copying, moving and swapping, with an empty IMPL.
 */
#include <ISOBMFF/URN.hpp>

namespace ISOBMFF
{
    class URN::IMPL
    {
    };

    URN::URN()
        : FullBox("urn "), impl(std::make_unique<IMPL>())
    {
    }

    URN::URN(const URN& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    URN::URN(URN&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    URN::~URN() = default;

    URN& URN::operator=(URN other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(URN& a, URN& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }
}
