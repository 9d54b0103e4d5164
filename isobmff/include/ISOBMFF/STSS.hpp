#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The sync sample box: the numbers of the samples that can be decoded on their own.
    class STSS : public FullBox
    {
    public:
        STSS();
        STSS(const STSS& other);
        STSS(STSS&& other) noexcept;
        ~STSS() override;

        STSS& operator=(STSS other);

        Properties GetDisplayableProperties() const override;

        // Appends the entries of the payload to those already held.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        uint64_t GetEntryCount() const;
        // Throws std::out_of_range for an index at or past GetEntryCount().
        uint32_t GetSampleNumber(uint64_t index) const;

        friend void swap(STSS& a, STSS& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(STSS& a, STSS& b) noexcept;
}
