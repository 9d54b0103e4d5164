#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // A reference point of the recording: a wall-clock time (NTP seconds and fraction) and the
    // media time it matches, in the timescale of the track's media header. The exports always
    // write a 64-bit media time, whatever the version byte says.
    class PRFT : public Box
    {
    public:
        PRFT();
        PRFT(const PRFT& other);
        PRFT(PRFT&& other) noexcept;
        ~PRFT() override;

        PRFT& operator=(PRFT other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        uint32_t GetNTPSeconds() const;   // since 1900-01-01 00:00 UTC
        uint32_t GetNTPFraction() const;  // in units of 2^-32 s
        uint64_t GetMediaTime() const;

        friend void swap(PRFT& a, PRFT& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(PRFT& a, PRFT& b) noexcept;
}
