#pragma once

#include <ISOBMFF/DisplayableObjectContainer.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The media header box: times, timescale (media units per second), duration and the
    // packed language, kept as its pad bit and three raw 5-bit codes.
    class MDHD : public FullBox, public DisplayableObjectContainer
    {
    public:
        MDHD();
        MDHD(const MDHD& other);
        MDHD(MDHD&& other) noexcept;
        ~MDHD() override;

        MDHD& operator=(MDHD other);

        Properties GetDisplayableProperties() const override;
        void       WriteDescription(std::ostream& os, uint64_t indent) const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        // Always empty: the box holds no nested records.
        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        uint64_t GetCreationTime() const;
        void     SetCreationTime(uint64_t value);
        uint64_t GetModificationTime() const;
        void     SetModificationTime(uint64_t value);
        uint32_t GetTimescale() const;
        void     SetTimescale(uint32_t value);
        uint64_t GetDuration() const;
        void     SetDuration(uint64_t value);
        uint8_t  GetPad() const;
        void     SetPad(uint8_t value);
        uint8_t  GetLanguage0() const;
        void     SetLanguage0(uint8_t value);
        uint8_t  GetLanguage1() const;
        void     SetLanguage1(uint8_t value);
        uint8_t  GetLanguage2() const;
        void     SetLanguage2(uint8_t value);
        uint16_t GetPredefined() const;
        void     SetPredefined(uint16_t value);

        friend void swap(MDHD& a, MDHD& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(MDHD& a, MDHD& b) noexcept;
}
