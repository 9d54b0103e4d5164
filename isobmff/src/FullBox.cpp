/*
 * Adds the version and 24-bit flags word that starts full boxes; the derived boxes shown here,
 * DREF and HDLR, call FullBox::ReadData first so that their own fields follow it.
 */
#include <ISOBMFF/FullBox.hpp>

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Utils.hpp>

namespace ISOBMFF
{
    class FullBox::IMPL
    {
    public:
        uint8_t  version = 0;
        uint32_t flags   = 0;
    };

    FullBox::FullBox(const std::string& type)
        : Box(type), impl(std::make_unique<IMPL>())
    {
    }

    FullBox::FullBox(const FullBox& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    FullBox::FullBox(FullBox&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    FullBox::~FullBox() = default;

    FullBox& FullBox::operator=(FullBox other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(FullBox& a, FullBox& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    // Flags show in hex after the version, below Box's own properties.
    Properties FullBox::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Version", std::to_string(GetVersion()));
        properties.emplace_back("Flags", Utils::ToHexString(GetFlags()));
        return properties;
    }

    // One 32-bit word: the top byte is the version and the low 24 bits are the flags, so
    // 0x01000003 gives version 1 and flags 3.
    void FullBox::ReadData(Parser&, BinaryStream& stream)
    {
        uint32_t word  = stream.ReadBigEndianUInt32();
        impl->version  = static_cast<uint8_t>(word >> 24);
        impl->flags    = word & 0x00FFFFFF;
    }

    uint8_t FullBox::GetVersion() const { return impl->version; }
    uint32_t FullBox::GetFlags() const { return impl->flags; }
    void FullBox::SetVersion(uint8_t version) { impl->version = version; }
    void FullBox::SetFlags(uint32_t flags) { impl->flags = flags; }
}
