#pragma once

#include <ISOBMFF/DisplayableObjectContainer.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The pixel information box "pixi": the image's channels and the bits of each.
    class PIXI : public FullBox, public DisplayableObjectContainer
    {
    public:
        class Channel;

        PIXI();
        PIXI(const PIXI& other);
        PIXI(PIXI&& other) noexcept;
        ~PIXI() override;

        PIXI& operator=(PIXI other);

        // Only "Channels": the box shows no version or flags.
        Properties GetDisplayableProperties() const override;
        void       WriteDescription(std::ostream& os, uint64_t indent) const override;
        // Appends the channels read to those the box already holds.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        std::vector<std::shared_ptr<Channel>> GetChannels() const;
        // An empty pointer is ignored.
        void AddChannel(std::shared_ptr<Channel> channel);

        friend void swap(PIXI& a, PIXI& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    class PIXI::Channel : public DisplayableObject
    {
    public:
        Channel();
        // Reads the channel's one byte.
        explicit Channel(BinaryStream& stream);
        Channel(const Channel& other);
        Channel(Channel&& other) noexcept;
        ~Channel() override;

        Channel& operator=(Channel other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;

        uint8_t GetBitsPerChannel() const;
        void    SetBitsPerChannel(uint8_t bits);

        friend void swap(Channel& a, Channel& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(PIXI& a, PIXI& b) noexcept;
    void swap(PIXI::Channel& a, PIXI::Channel& b) noexcept;
}
