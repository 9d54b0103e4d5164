#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The scheme type box "schm": the protection scheme, its version and, when flags bit 0 is
    // set, a URI read in the parser's preferred string type.
    class SCHM : public FullBox
    {
    public:
        SCHM();
        SCHM(const SCHM& other);
        SCHM(SCHM&& other) noexcept;
        ~SCHM() override;

        SCHM& operator=(SCHM other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::string  GetSchemeType() const;
        unsigned int GetSchemeVersion() const;
        std::string  GetSchemeURI() const;
        void         SetSchemeType(const std::string& type);
        void         SetSchemeVersion(unsigned int version);
        void         SetSchemeURI(const std::string& uri);

        friend void swap(SCHM& a, SCHM& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(SCHM& a, SCHM& b) noexcept;
}
