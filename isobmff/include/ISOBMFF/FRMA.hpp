#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // The original format box "frma": the four-character format of the protected content.
    class FRMA : public Box
    {
    public:
        FRMA();
        FRMA(const FRMA& other);
        FRMA(FRMA&& other) noexcept;
        ~FRMA() override;

        FRMA& operator=(FRMA other);

        Properties GetDisplayableProperties() const override;
        // The first four bytes; the rest of the payload is ignored.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        std::string GetDataFormat() const;
        void        SetDataFormat(const std::string& format);

        friend void swap(FRMA& a, FRMA& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(FRMA& a, FRMA& b) noexcept;
}
