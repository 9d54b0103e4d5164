/*
 * Reads a pixel information box: after the version and flags, a one-byte channel count is followed
 * by one byte per channel that gives its bit depth. Each Channel is built straight from the stream
 * and appended through AddChannel, which ignores null. Channels are exposed both as a typed list
 * and as displayable children for the description.
 */
#include <ISOBMFF/PIXI.hpp>

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class PIXI::IMPL
    {
    public:
        std::vector<std::shared_ptr<Channel>> channels;
    };

    PIXI::PIXI()
        : FullBox("pixi"), impl(std::make_unique<IMPL>())
    {
    }

    PIXI::PIXI(const PIXI& other)
        : FullBox(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    PIXI::PIXI(PIXI&& other) noexcept
        : FullBox(std::move(other)), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    PIXI::~PIXI() = default;

    PIXI& PIXI::operator=(PIXI other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(PIXI& a, PIXI& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties PIXI::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Channels", std::to_string(impl->channels.size()));
        return properties;
    }

    void PIXI::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    void PIXI::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // At most 255 channels of one byte each: they are made one by one as they are read.
        const uint8_t count = stream.ReadUInt8();
        // Channels from the stream are appended after any already present, so calling ReadData
        // twice keeps both sets.
        for (uint8_t i = 0; i < count; ++i)
            AddChannel(std::make_shared<Channel>(stream));
    }

    // Copies the shared pointers into a new vector of base pointers; the channels themselves are
    // shared, not copied.
    std::vector<std::shared_ptr<DisplayableObject>> PIXI::GetDisplayableObjects() const
    {
        return {impl->channels.begin(), impl->channels.end()};
    }

    // The returned vector is a copy, but its elements point at the same channels, so setting bits
    // through them changes this box.
    std::vector<std::shared_ptr<PIXI::Channel>> PIXI::GetChannels() const
    {
        return impl->channels;
    }

    void PIXI::AddChannel(std::shared_ptr<Channel> channel)
    {
        if (channel)
            impl->channels.push_back(std::move(channel));
    }

    class PIXI::Channel::IMPL
    {
    public:
        uint8_t bitsPerChannel = 0;
    };

    PIXI::Channel::Channel()
        : impl(std::make_unique<IMPL>())
    {
    }

    PIXI::Channel::Channel(BinaryStream& stream)
        : Channel()
    {
        // Reads exactly one byte and stores it whole, so any depth from 0 to 255 is accepted.
        impl->bitsPerChannel = stream.ReadUInt8();
    }

    PIXI::Channel::Channel(const Channel& other)
        : DisplayableObject(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    // The moved-from channel keeps a null impl and must not be read afterwards.
    PIXI::Channel::Channel(Channel&& other) noexcept
        : DisplayableObject(other), impl(std::move(other.impl))
    {
    }

    PIXI::Channel::~Channel() = default;

    PIXI::Channel& PIXI::Channel::operator=(Channel other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(PIXI::Channel& a, PIXI::Channel& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties PIXI::Channel::GetDisplayableProperties() const
    {
        return {{"Bits per channel", std::to_string(impl->bitsPerChannel)}};
    }

    std::string PIXI::Channel::GetName() const
    {
        return "Channel";
    }

    uint8_t PIXI::Channel::GetBitsPerChannel() const { return impl->bitsPerChannel; }
    void PIXI::Channel::SetBitsPerChannel(uint8_t bits) { impl->bitsPerChannel = bits; }
}
