/*
 * Declares the movie header as a full box whose times, timescale, duration, rate, volume,
 * transformation matrix and next track ID sit behind a private implementation pointer, each with a
 * getter and a setter. Times and duration are held as 64-bit values.
 */
#pragma once

#include <ISOBMFF/FullBox.hpp>
#include <ISOBMFF/Matrix.hpp>

namespace ISOBMFF
{
    // The movie header box. Rate and volume are the raw 16.16 and 8.8 words.
    class MVHD : public FullBox
    {
    public:
        MVHD();
        MVHD(const MVHD& other);
        MVHD(MVHD&& other) noexcept;
        ~MVHD() override;

        // Takes its argument by value, so the copy or move is made before this object changes.
        MVHD& operator=(MVHD other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        uint64_t GetCreationTime() const;
        void     SetCreationTime(uint64_t value);
        uint64_t GetModificationTime() const;
        void     SetModificationTime(uint64_t value);
        uint32_t GetTimescale() const;
        void     SetTimescale(uint32_t value);
        uint64_t GetDuration() const;
        void     SetDuration(uint64_t value);
        // In 16.16 the rate 1.0 is 0x00010000, and in 8.8 the volume 1.0 is 0x0100.
        uint32_t GetRate() const;
        void     SetRate(uint32_t value);
        uint16_t GetVolume() const;
        void     SetVolume(uint16_t value);
        Matrix   GetMatrix() const;
        void     SetMatrix(const Matrix& matrix);
        uint32_t GetNextTrackID() const;
        void     SetNextTrackID(uint32_t value);

        friend void swap(MVHD& a, MVHD& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(MVHD& a, MVHD& b) noexcept;
}
