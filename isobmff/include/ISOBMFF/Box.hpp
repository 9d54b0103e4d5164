#pragma once

#include <ISOBMFF/DisplayableObject.hpp>

#include <memory>

namespace ISOBMFF
{
    class Parser;
    class BinaryStream;

    // A box: its four-character type, its payload and the absolute file offset of its header.
    class Box : public DisplayableObject
    {
    public:
        explicit Box(const std::string& type);
        Box(const Box& other);
        Box(Box&& other) noexcept;
        ~Box() override;

        Box& operator=(Box other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;

        virtual uint64_t GetOffset() const;
        virtual void     SetOffset(uint64_t offset);

        // Keeps the rest of the stream as the payload. A payload larger than
        // Limits::maxInMemoryPayloadBytes is not copied: the box keeps a reference to the
        // parser's file or buffer and GetData reads it when asked.
        virtual void                 ReadData(Parser& parser, BinaryStream& stream);
        virtual std::vector<uint8_t> GetData() const;

        friend void swap(Box& a, Box& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(Box& a, Box& b) noexcept;
}
