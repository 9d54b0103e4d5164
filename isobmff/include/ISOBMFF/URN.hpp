#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // A data-reference entry "urn "; only its version and flags are read.
    class URN : public FullBox
    {
    public:
        URN();
        URN(const URN& other);
        URN(URN&& other) noexcept;
        ~URN() override;

        URN& operator=(URN other);

        friend void swap(URN& a, URN& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(URN& a, URN& b) noexcept;
}
