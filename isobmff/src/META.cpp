/*
 * Reads a meta box whose payload may or may not begin with a version and flags word, then reads
 * the rest as child boxes. Four bytes fetched by Get are compared with the text hdlr; on a match
 * the header read is skipped, which leaves the version and flags at their defaults. After the
 * children, the stream position is kept as the box size.
 */
#include <ISOBMFF/META.hpp>

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>

namespace ISOBMFF
{
    class META::IMPL
    {
    public:
        std::vector<std::shared_ptr<Box>> boxes;
        uint64_t                          boxSize = 0;
    };

    META::META()
        : FullBox("meta"), impl(std::make_unique<IMPL>())
    {
    }

    META::META(const META& other)
        : FullBox(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    META::META(META&& other) noexcept
        : FullBox(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    META::~META() = default;

    META& META::operator=(META other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(META& a, META& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void META::ReadData(Parser& parser, BinaryStream& stream)
    {
        // QuickTime's meta box has no version word: its payload starts with an "hdlr" child.
        uint8_t next[4] = {};
        // The check comes before any header read, since FullBox::ReadData would consume the bytes
        // being tested.
        stream.Get(next, 4, 4);
        if (std::string(reinterpret_cast<const char*>(next), 4) != "hdlr")
            FullBox::ReadData(parser, stream);

        impl->boxes   = ReadChildBoxes(parser, stream);
        // Tell is taken after all children are read, so GetBoxSize reports the position reached at
        // the end of the payload.
        impl->boxSize = stream.Tell();
    }

    void META::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    void META::AddBox(std::shared_ptr<Box> box)
    {
        if (box)
            impl->boxes.push_back(std::move(box));
    }

    std::vector<std::shared_ptr<Box>> META::GetBoxes() const
    {
        return impl->boxes;
    }

    uint64_t META::GetBoxSize() const
    {
        return impl->boxSize;
    }
}
