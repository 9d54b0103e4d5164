/*
 * Reads the item reference box: after its version and flags, the rest of the payload is read as
 * child boxes. While those children are read, the box's version is handed to the Parser through a
 * scope object, so any child reader that asks the parser for it sees this box's value. Children
 * read by ReadData replace the list, and AddBox appends later boxes and ignores null.
 */
#include <ISOBMFF/IREF.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/ContainerBox.hpp>

#include <ISOBMFF/Parser.hpp>

namespace ISOBMFF
{
    namespace
    {
        // Tells the parser the version while the children are read, and forgets it on every
        // exit, failures included. A nested box forgets it too, so the outer box's later
        // children find none.
        class ItemReferenceVersionScope
        {
        public:
            ItemReferenceVersionScope(Parser& parser, uint8_t version)
                : parser(parser)
            {
                parser.SetItemReferenceVersion(version);
            }

            ~ItemReferenceVersionScope() { parser.SetItemReferenceVersion(std::nullopt); }

            // Copying is removed so that each value that is set is cleared by only one scope.
            ItemReferenceVersionScope(const ItemReferenceVersionScope&)            = delete;
            ItemReferenceVersionScope& operator=(const ItemReferenceVersionScope&) = delete;

        private:
            Parser& parser;
        };
    }

    class IREF::IMPL
    {
    public:
        std::vector<std::shared_ptr<Box>> boxes;
    };

    IREF::IREF()
        : FullBox("iref"), impl(std::make_unique<IMPL>())
    {
    }

    IREF::IREF(const IREF& other)
        : FullBox(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    IREF::IREF(IREF&& other) noexcept
        : FullBox(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    IREF::~IREF() = default;

    IREF& IREF::operator=(IREF other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IREF& a, IREF& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void IREF::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // Created after FullBox::ReadData, because only then does GetVersion hold the value read
        // from the stream.
        ItemReferenceVersionScope scope(parser, GetVersion());
        impl->boxes = ReadChildBoxes(parser, stream);
    }

    void IREF::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    void IREF::AddBox(std::shared_ptr<Box> box)
    {
        if (box)
            impl->boxes.push_back(std::move(box));
    }

    std::vector<std::shared_ptr<Box>> IREF::GetBoxes() const
    {
        return impl->boxes;
    }
}
