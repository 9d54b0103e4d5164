#pragma once

#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The primary item box "pitm": the ID of the item shown by default.
    class PITM : public FullBox
    {
    public:
        PITM();
        PITM(const PITM& other);
        PITM(PITM&& other) noexcept;
        ~PITM() override;

        PITM& operator=(PITM other);

        Properties GetDisplayableProperties() const override;
        // A 16-bit item ID in version 0, a 32-bit one in any other version.
        void ReadData(Parser& parser, BinaryStream& stream) override;

        uint32_t GetItemID() const;
        void     SetItemID(uint32_t itemID);

        friend void swap(PITM& a, PITM& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(PITM& a, PITM& b) noexcept;
}
