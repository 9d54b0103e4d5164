/*
 * Declares a full box holding two 32-bit dimensions, with copying, moving and swapping provided,
 * and its state kept behind a private implementation pointer so the header exposes no fields.
 */
#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The image spatial extents property "ispe": the image's width and height in pixels.
    class ISPE : public FullBox
    {
    public:
        ISPE();
        ISPE(const ISPE& other);
        ISPE(ISPE&& other) noexcept;
        ~ISPE() override;

        // Takes its argument by value, so the copy or move is made before this object changes.
        ISPE& operator=(ISPE other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        uint32_t GetDisplayWidth() const;
        uint32_t GetDisplayHeight() const;
        void     SetDisplayWidth(uint32_t width);
        void     SetDisplayHeight(uint32_t height);

        friend void swap(ISPE& a, ISPE& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(ISPE& a, ISPE& b) noexcept;
}
