#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // The file type box: major brand, minor version and compatible brands. Reading it tells
    // the parser how text is stored in the rest of the file (QuickTime brand: length-prefixed).
    class FTYP : public Box
    {
    public:
        FTYP();
        FTYP(const FTYP& other);
        FTYP(FTYP&& other) noexcept;
        ~FTYP() override;

        FTYP& operator=(FTYP other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::string              GetMajorBrand() const;
        void                     SetMajorBrand(const std::string& brand);
        uint32_t                 GetMinorVersion() const;
        void                     SetMinorVersion(uint32_t version);
        std::vector<std::string> GetCompatibleBrands() const;
        void                     SetCompatibleBrands(const std::vector<std::string>& brands);
        void                     AddCompatibleBrand(const std::string& brand);

        friend void swap(FTYP& a, FTYP& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(FTYP& a, FTYP& b) noexcept;
}
