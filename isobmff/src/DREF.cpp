/*
 * Reads a data reference box: the full box's version and flags, a 32-bit entry count, then child
 * boxes read by ReadChildBoxes up to the end of the payload. The entries are kept and listed like
 * a container's children.
 */
#include <ISOBMFF/DREF.hpp>

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>

namespace ISOBMFF
{
    class DREF::IMPL
    {
    public:
        std::vector<std::shared_ptr<Box>> entries;
    };

    DREF::DREF()
        : FullBox("dref"), impl(std::make_unique<IMPL>())
    {
    }

    DREF::DREF(const DREF& other)
        : FullBox(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    DREF::DREF(DREF&& other) noexcept
        : FullBox(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    DREF::~DREF() = default;

    DREF& DREF::operator=(DREF other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(DREF& a, DREF& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void DREF::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        stream.ReadBigEndianUInt32();  // entry count: the entries present are what counts

        // The entries are whatever boxes the payload holds, so their number can differ from the
        // count just read.
        impl->entries = ReadChildBoxes(parser, stream);
    }

    void DREF::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    // A null box is ignored, so the entries never hold null.
    void DREF::AddBox(std::shared_ptr<Box> box)
    {
        if (box)
            impl->entries.push_back(std::move(box));
    }

    std::vector<std::shared_ptr<Box>> DREF::GetBoxes() const
    {
        return impl->entries;
    }
}
