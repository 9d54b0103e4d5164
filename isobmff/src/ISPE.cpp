/*
 * Reads an image extent box: after the version and flags come two big-endian 32-bit words, width
 * then height, which the description lists after the FullBox properties. Setters store values
 * directly, with no range check.
 */
#include <ISOBMFF/ISPE.hpp>

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class ISPE::IMPL
    {
    public:
        uint32_t displayWidth  = 0;
        uint32_t displayHeight = 0;
    };

    ISPE::ISPE()
        : FullBox("ispe"), impl(std::make_unique<IMPL>())
    {
    }

    ISPE::ISPE(const ISPE& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    ISPE::ISPE(ISPE&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    ISPE::~ISPE() = default;

    ISPE& ISPE::operator=(ISPE other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(ISPE& a, ISPE& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties ISPE::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Display width", std::to_string(impl->displayWidth));
        properties.emplace_back("Display height", std::to_string(impl->displayHeight));
        return properties;
    }

    void ISPE::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // Width must be read before height; swapping these two reads would swap the dimensions for
        // every file.
        impl->displayWidth  = stream.ReadBigEndianUInt32();
        impl->displayHeight = stream.ReadBigEndianUInt32();
    }

    uint32_t ISPE::GetDisplayWidth() const { return impl->displayWidth; }
    uint32_t ISPE::GetDisplayHeight() const { return impl->displayHeight; }
    void ISPE::SetDisplayWidth(uint32_t width) { impl->displayWidth = width; }
    void ISPE::SetDisplayHeight(uint32_t height) { impl->displayHeight = height; }
}
