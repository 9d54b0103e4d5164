/*
 * Declares the base of every box whose payload begins with a version and flags word. Derived boxes
 * such as DREF inherit it, so those two values are parsed before their own fields.
 */
#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // A box whose payload starts with one 32-bit word: version (top 8 bits) and flags (low 24).
    class FullBox : public Box
    {
    public:
        explicit FullBox(const std::string& type);
        FullBox(const FullBox& other);
        FullBox(FullBox&& other) noexcept;
        ~FullBox() override;

        FullBox& operator=(FullBox other);

        Properties GetDisplayableProperties() const override;
        // Consumes the 4-byte word, leaving the stream at the first byte of the derived box's own
        // fields.
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        uint8_t  GetVersion() const;
        // The word 0x01000003, for example, gives version 1 and flags 3.
        uint32_t GetFlags() const;
        void     SetVersion(uint8_t version);
        void     SetFlags(uint32_t flags);

        friend void swap(FullBox& a, FullBox& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(FullBox& a, FullBox& b) noexcept;
}
