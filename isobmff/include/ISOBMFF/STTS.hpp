#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The decoding time-to-sample box: runs of samples, each a sample count and the decoding
    // time between consecutive samples of the run (called the sample offset here).
    class STTS : public FullBox
    {
    public:
        STTS();
        STTS(const STTS& other);
        STTS(STTS&& other) noexcept;
        ~STTS() override;

        STTS& operator=(STTS other);

        Properties GetDisplayableProperties() const override;

        // Appends the entries of the payload to those already held.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        uint64_t GetEntryCount() const;
        // Both throw std::out_of_range for an index at or past GetEntryCount().
        uint32_t GetSampleCount(uint64_t index) const;
        uint32_t GetSampleOffset(uint64_t index) const;

        friend void swap(STTS& a, STTS& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(STTS& a, STTS& b) noexcept;
}
