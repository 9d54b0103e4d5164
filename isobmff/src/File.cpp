#include <ISOBMFF/File.hpp>

namespace ISOBMFF
{
    class File::IMPL
    {
    };

    File::File()
        : ContainerBox("????"), impl(std::make_unique<IMPL>())
    {
    }

    File::File(const File& other)
        : ContainerBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    File::File(File&& other) noexcept
        : ContainerBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    File::~File() = default;

    File& File::operator=(File other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(File& a, File& b) noexcept
    {
        swap(static_cast<ContainerBox&>(a), static_cast<ContainerBox&>(b));
        std::swap(a.impl, b.impl);
    }

    std::string File::GetName() const
    {
        return "ISOBMFF::File";
    }
}
