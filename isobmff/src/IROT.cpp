/*
 * Holds an image rotation read from one byte of a plain box that has no version or flags.
 */
#include <ISOBMFF/IROT.hpp>

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class IROT::IMPL
    {
    public:
        uint8_t angle = 0;
    };

    IROT::IROT()
        : Box("irot"), impl(std::make_unique<IMPL>())
    {
    }

    IROT::IROT(const IROT& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    IROT::IROT(IROT&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    IROT::~IROT() = default;

    IROT& IROT::operator=(IROT other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IROT& a, IROT& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties IROT::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Angle", std::to_string(impl->angle));
        return properties;
    }

    void IROT::ReadData(Parser&, BinaryStream& stream)
    {
        // Only the low two bits are kept, so the angle is 0 to 3; a byte of 0xFF gives 3 and 0x04
        // gives 0.
        impl->angle = stream.ReadUInt8() & 0x03;
    }

    uint8_t IROT::GetAngle() const { return impl->angle; }
    // Unlike ReadData, the setter stores the value without masking.
    void IROT::SetAngle(uint8_t angle) { impl->angle = angle; }
}
