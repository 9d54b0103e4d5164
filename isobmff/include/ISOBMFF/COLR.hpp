#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // The colour information property "colr": by colour type, the coded colour parameters
    // ("nclx") or an ICC profile ("rICC", "prof"); any other type keeps the bytes after the
    // type as the box's raw data.
    class COLR : public Box
    {
    public:
        COLR();
        COLR(const COLR& other);
        COLR(COLR&& other) noexcept;
        ~COLR() override;

        COLR& operator=(COLR other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::string          GetColourType() const;
        uint16_t             GetColourPrimaries() const;
        uint16_t             GetTransferCharacteristics() const;
        uint16_t             GetMatrixCoefficients() const;
        bool                 GetFullRangeFlag() const;
        std::vector<uint8_t> GetICCProfile() const;

        void SetColourType(const std::string& type);
        void SetColourPrimaries(uint16_t primaries);
        void SetTransferCharacteristics(uint16_t characteristics);
        void SetMatrixCoefficients(uint16_t coefficients);
        void SetFullRangeFlag(bool fullRange);
        void SetICCProfile(const std::vector<uint8_t>& profile);

        friend void swap(COLR& a, COLR& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(COLR& a, COLR& b) noexcept;
}
