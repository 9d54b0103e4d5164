/*
 * Declares the track header box. Each field is held behind a private implementation and reached
 * through a getter and setter pair. ReadData fills the fields from the box payload, and
 * GetDisplayableProperties lists them for descriptions. Copies get their own implementation, while
 * moves take the source's.
 */
#pragma once

#include <ISOBMFF/FullBox.hpp>
#include <ISOBMFF/Matrix.hpp>

namespace ISOBMFF
{
    // The track header box. Width and height are the stored 16.16 values as floats; the
    // volume is the raw 8.8 word.
    class TKHD : public FullBox
    {
    public:
        TKHD();
        TKHD(const TKHD& other);
        TKHD(TKHD&& other) noexcept;
        ~TKHD() override;

        // Takes its argument by value and swaps with it, so copy and move assignment share one
        // path and the previous fields are released along with the argument.
        TKHD& operator=(TKHD other);

        Properties GetDisplayableProperties() const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        uint64_t GetCreationTime() const;
        void     SetCreationTime(uint64_t value);
        uint64_t GetModificationTime() const;
        void     SetModificationTime(uint64_t value);
        uint32_t GetTrackID() const;
        void     SetTrackID(uint32_t value);
        uint64_t GetDuration() const;
        void     SetDuration(uint64_t value);
        uint16_t GetLayer() const;
        void     SetLayer(uint16_t value);
        uint16_t GetAlternateGroup() const;
        void     SetAlternateGroup(uint16_t value);
        uint16_t GetVolume() const;
        void     SetVolume(uint16_t value);
        Matrix   GetMatrix() const;
        void     SetMatrix(Matrix matrix);
        float    GetWidth() const;
        void     SetWidth(float value);
        float    GetHeight() const;
        void     SetHeight(float value);

        friend void swap(TKHD& a, TKHD& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(TKHD& a, TKHD& b) noexcept;
}
