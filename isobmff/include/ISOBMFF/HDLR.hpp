#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The handler reference box: the handler type ("vide", "soun", ...) and the handler's
    // name. The name is length-prefixed in QuickTime files (and where the box itself carries
    // QuickTime's markers), NUL-terminated otherwise.
    class HDLR : public FullBox
    {
    public:
        HDLR();
        HDLR(const HDLR& other);
        HDLR(HDLR&& other) noexcept;
        ~HDLR() override;

        HDLR& operator=(HDLR other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::string GetHandlerType() const;
        void        SetHandlerType(const std::string& type);
        std::string GetHandlerName() const;
        void        SetHandlerName(const std::string& name);

        friend void swap(HDLR& a, HDLR& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(HDLR& a, HDLR& b) noexcept;
}
