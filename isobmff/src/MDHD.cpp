/*
 * Reads a media header box and exposes each field through a getter and setter. The creation time,
 * modification time and duration go through ReadVersionedUInt with the box version, so
 * FullBox::ReadData must come first, while the timescale is always 32 bits. A 16-bit word is then
 * split into one pad bit and three 5-bit language codes, kept as separate small numbers, and a
 * 16-bit predefined value follows. The box lists no child objects, so its description holds only
 * its properties.
 */
#include <ISOBMFF/MDHD.hpp>

#include "HeaderFields.hpp"

namespace ISOBMFF
{
    class MDHD::IMPL
    {
    public:
        uint64_t creationTime     = 0;
        uint64_t modificationTime = 0;
        uint32_t timescale        = 0;
        uint64_t duration         = 0;
        uint8_t  pad              = 0;
        uint8_t  language0        = 0;
        uint8_t  language1        = 0;
        uint8_t  language2        = 0;
        uint16_t predefined       = 0;
    };

    MDHD::MDHD()
        : FullBox("mdhd"), impl(std::make_unique<IMPL>())
    {
    }

    MDHD::MDHD(const MDHD& other)
        : FullBox(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    MDHD::MDHD(MDHD&& other) noexcept
        : FullBox(std::move(other)), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    MDHD::~MDHD() = default;

    MDHD& MDHD::operator=(MDHD other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(MDHD& a, MDHD& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void MDHD::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // Reads follow file order: each call advances the stream, so reordering these lines would
        // misalign every field after them.
        impl->creationTime     = ReadVersionedUInt(stream, GetVersion());
        impl->modificationTime = ReadVersionedUInt(stream, GetVersion());
        impl->timescale        = stream.ReadBigEndianUInt32();
        impl->duration         = ReadVersionedUInt(stream, GetVersion());

        // Pad bit, then three 5-bit language codes.
        const uint16_t language = stream.ReadBigEndianUInt16();
        // Example: 0x55C4 gives pad 0, language0 21, language1 14 and language2 4.
        impl->pad               = static_cast<uint8_t>(language >> 15);
        impl->language0         = static_cast<uint8_t>((language >> 10) & 0x1F);
        impl->language1         = static_cast<uint8_t>((language >> 5) & 0x1F);
        impl->language2         = static_cast<uint8_t>(language & 0x1F);
        impl->predefined        = stream.ReadBigEndianUInt16();
    }

    Properties MDHD::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Creation time", std::to_string(impl->creationTime));
        properties.emplace_back("Modification time", std::to_string(impl->modificationTime));
        properties.emplace_back("Timescale", std::to_string(impl->timescale));
        properties.emplace_back("Duration", std::to_string(impl->duration));
        properties.emplace_back("Pad", std::to_string(impl->pad));
        properties.emplace_back("Language0", std::to_string(impl->language0));
        properties.emplace_back("Language1", std::to_string(impl->language1));
        properties.emplace_back("Language2", std::to_string(impl->language2));
        properties.emplace_back("Predefined", std::to_string(impl->predefined));
        return properties;
    }

    void MDHD::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    std::vector<std::shared_ptr<DisplayableObject>> MDHD::GetDisplayableObjects() const
    {
        // No children, so the container part of WriteDescription has nothing to list.
        return {};
    }

    uint64_t MDHD::GetCreationTime() const { return impl->creationTime; }
    void MDHD::SetCreationTime(uint64_t value) { impl->creationTime = value; }
    uint64_t MDHD::GetModificationTime() const { return impl->modificationTime; }
    void MDHD::SetModificationTime(uint64_t value) { impl->modificationTime = value; }
    uint32_t MDHD::GetTimescale() const { return impl->timescale; }
    void MDHD::SetTimescale(uint32_t value) { impl->timescale = value; }
    uint64_t MDHD::GetDuration() const { return impl->duration; }
    void MDHD::SetDuration(uint64_t value) { impl->duration = value; }
    uint8_t MDHD::GetPad() const { return impl->pad; }
    void MDHD::SetPad(uint8_t value) { impl->pad = value; }
    uint8_t MDHD::GetLanguage0() const { return impl->language0; }
    // Language setters store the value unmasked, so a value above 31 is kept as given, although
    // one read from the stream never exceeds 31.
    void MDHD::SetLanguage0(uint8_t value) { impl->language0 = value; }
    uint8_t MDHD::GetLanguage1() const { return impl->language1; }
    void MDHD::SetLanguage1(uint8_t value) { impl->language1 = value; }
    uint8_t MDHD::GetLanguage2() const { return impl->language2; }
    void MDHD::SetLanguage2(uint8_t value) { impl->language2 = value; }
    uint16_t MDHD::GetPredefined() const { return impl->predefined; }
    void MDHD::SetPredefined(uint16_t value) { impl->predefined = value; }
}
