/*
 * Provides the "url " full box, whose four-character type ends in a space; this file defines only
 * construction, copying, moving and swapping, with an empty IMPL.
 */
#include <ISOBMFF/URL.hpp>

namespace ISOBMFF
{
    class URL::IMPL
    {
    };

    URL::URL()
        : FullBox("url "), impl(std::make_unique<IMPL>())
    {
    }

    URL::URL(const URL& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    URL::URL(URL&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    URL::~URL() = default;

    URL& URL::operator=(URL other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(URL& a, URL& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }
}
