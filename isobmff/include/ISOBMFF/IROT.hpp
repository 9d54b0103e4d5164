#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // The image rotation property "irot": the angle in units of 90 degrees.
    class IROT : public Box
    {
    public:
        IROT();
        IROT(const IROT& other);
        IROT(IROT&& other) noexcept;
        ~IROT() override;

        IROT& operator=(IROT other);

        Properties GetDisplayableProperties() const override;
        // One byte; its low two bits are the angle.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        uint8_t GetAngle() const;
        void    SetAngle(uint8_t angle);

        friend void swap(IROT& a, IROT& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(IROT& a, IROT& b) noexcept;
}
