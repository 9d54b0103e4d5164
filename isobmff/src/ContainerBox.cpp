/*
 * Reads a run of boxes packed back to back and keeps them as children in file order. Each header
 * gives a 32-bit size and a four-character type, with a 64-bit size after them when the 32-bit one
 * is 1; the parser's factory makes the box, which reads its payload through a view limited to that
 * payload. ReadChildBoxes lends the same loop to boxes that hold children after their own fields.
 */
#include <ISOBMFF/ContainerBox.hpp>

#include "RangeStream.hpp"

#include <ISOBMFF/Parser.hpp>

#include <optional>

namespace ISOBMFF
{
    class ContainerBox::IMPL
    {
    public:
        std::vector<std::shared_ptr<Box>> boxes;
        uint64_t                          boxSize = 0;
    };

    ContainerBox::ContainerBox(const std::string& type)
        : Box(type), impl(std::make_unique<IMPL>())
    {
    }

    ContainerBox::ContainerBox(const ContainerBox& other)
        : Box(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    ContainerBox::ContainerBox(ContainerBox&& other) noexcept
        : Box(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    ContainerBox::~ContainerBox() = default;

    ContainerBox& ContainerBox::operator=(ContainerBox other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(ContainerBox& a, ContainerBox& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void ContainerBox::ReadData(Parser& parser, BinaryStream& stream)
    {
        const uint64_t start = stream.Tell();
        RangeStream    view  = RangeStream::Over(stream);

        impl->boxes.clear();
        while (view.HasBytesAvailable())
        {
            parser.CheckInterruption();

            const uint64_t    headerOffset = view.FileOffset() + view.Tell();
            // A size of 1 means a 64-bit size follows and the header is then 16 bytes, not 8: a
            // size of 24 leaves 16 payload bytes, a 64-bit size of 40 leaves 24.
            const uint32_t    size32       = view.ReadBigEndianUInt32();
            const std::string type         = view.ReadFourCC();
            // Sizes below their header wrap to huge lengths, which fail below like any other
            // payload that runs past the data.
            const uint64_t length = size32 == 1 ? view.ReadBigEndianUInt64() - 16 : uint64_t(size32) - 8;

            std::optional<RangeStream> payload;
            // With SkipMediaDataPayload an "mdat" payload is stepped over without a view, so the
            // box is still made and added but its ReadData never runs.
            if (type == "mdat" && parser.HasOption(Parser::Options::SkipMediaDataPayload))
                view.Seek(ToSignedOffset(length), BinaryStream::SeekDirection::Current);
            else
            {
                payload = view.Child(length);
                view.Seek(ToSignedOffset(length), BinaryStream::SeekDirection::Current);
            }

            std::shared_ptr<Box> box = parser.CreateBox(type, headerOffset);
            // When CreateBox gives null the box is dropped; the view is already past its payload,
            // so the loop goes on with the next header.
            if (!box)
                continue;
            if (payload)
                box->ReadData(parser, *payload);
            AddBox(box);
        }
        impl->boxSize = view.Tell();
        // The view's positions count from start, so this leaves the caller's stream just after the
        // last child.
        stream.Seek(ToSignedOffset(start + view.Tell()), BinaryStream::SeekDirection::Begin);
    }

    std::vector<std::shared_ptr<Box>> ReadChildBoxes(Parser& parser, BinaryStream& stream)
    {
        ContainerBox children("????");
        children.ReadData(parser, stream);
        return children.GetBoxes();
    }

    void ContainerBox::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    void ContainerBox::AddBox(std::shared_ptr<Box> box)
    {
        if (box)
            impl->boxes.push_back(std::move(box));
    }

    std::vector<std::shared_ptr<Box>> ContainerBox::GetBoxes() const
    {
        return impl->boxes;
    }

    uint64_t ContainerBox::GetBoxSize() const
    {
        return impl->boxSize;
    }
}
