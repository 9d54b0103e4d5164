/*
 * Reads an "stsd" full box, whose payload after the header and entry count is a run of child boxes
 * kept as its entries. The child boxes are read from the payload and stored in the IMPL, and the
 * Container interface exposes and prints them. AddBox and GetBoxes share the same vector, so boxes
 * added after reading appear alongside the parsed entries.
 */
#include <ISOBMFF/STSD.hpp>

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>

namespace ISOBMFF
{
    class STSD::IMPL
    {
    public:
        std::vector<std::shared_ptr<Box>> entries;
    };

    STSD::STSD()
        : FullBox("stsd"), impl(std::make_unique<IMPL>())
    {
    }

    STSD::STSD(const STSD& other)
        : FullBox(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    STSD::STSD(STSD&& other) noexcept
        : FullBox(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    STSD::~STSD() = default;

    STSD& STSD::operator=(STSD other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(STSD& a, STSD& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void STSD::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        // The declared count is discarded; the entries are whatever child boxes the rest of the
        // payload holds, so a count that disagrees with the data has no effect.
        stream.ReadBigEndianUInt32();  // entry count: the entries present are what counts

        // Replaces any earlier entries rather than appending to them.
        impl->entries = ReadChildBoxes(parser, stream);
    }

    void STSD::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    void STSD::AddBox(std::shared_ptr<Box> box)
    {
        // Null boxes are dropped, so every stored entry can be dereferenced.
        if (box)
            impl->entries.push_back(std::move(box));
    }

    std::vector<std::shared_ptr<Box>> STSD::GetBoxes() const
    {
        // Returns a copy of the vector; the boxes themselves are shared with this one.
        return impl->entries;
    }
}
