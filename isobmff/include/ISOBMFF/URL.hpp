#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // A data-reference entry "url "; only its version and flags are read.
    class URL : public FullBox
    {
    public:
        URL();
        URL(const URL& other);
        URL(URL&& other) noexcept;
        ~URL() override;

        URL& operator=(URL other);

        friend void swap(URL& a, URL& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(URL& a, URL& b) noexcept;
}
