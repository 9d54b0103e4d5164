#pragma once

#include <ISOBMFF/ContainerBox.hpp>

namespace ISOBMFF
{
    // The root of a parsed file; its children are the top-level boxes.
    class File : public ContainerBox
    {
    public:
        File();
        File(const File& other);
        File(File&& other) noexcept;
        ~File() override;

        File& operator=(File other);

        std::string GetName() const override;

        friend void swap(File& a, File& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(File& a, File& b) noexcept;
}
