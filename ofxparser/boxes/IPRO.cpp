/*
 * Reads the item-protection box and keeps its child boxes in the IMPL. GetBoxes returns them and
 * WriteDescription lists them under the header line. ReadData first looks at bytes 4 to 7 to
 * decide whether a version word and a count come before the children. The FullBox fields are read
 * only when they are there.
 */
#include "IPRO.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>

namespace ISOBMFF
{
    class IPRO::IMPL
    {
    public:
        std::vector<std::shared_ptr<Box>> boxes;
    };

    IPRO::IPRO()
        : FullBox("ipro"), impl(std::make_unique<IMPL>())
    {
    }

    IPRO::IPRO(const IPRO& other)
        : FullBox(other), Container(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    IPRO::IPRO(IPRO&& other) noexcept
        : FullBox(std::move(other)), Container(other), impl(std::move(other.impl))
    {
    }

    IPRO::~IPRO() = default;

    IPRO& IPRO::operator=(IPRO other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(IPRO& a, IPRO& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void IPRO::ReadData(Parser& parser, BinaryStream& stream)
    {
        // Some producers leave out the version word and the count: the payload then starts
        // with a "sinf" box, whose type sits at bytes 4 to 7.
        uint8_t next[4] = {};
        // Example: with the version word present, the payload begins with version and flags (bytes
        // 0 to 3), then the 16-bit count (bytes 4 and 5), then the first child's size. Bytes 4 to
        // 7 then mix the count and that size and are not "sinf", so the FullBox branch runs.
        stream.Get(next, 4, 4);
        if (std::string(reinterpret_cast<const char*>(next), 4) != "sinf")
        {
            FullBox::ReadData(parser, stream);
            stream.ReadBigEndianUInt16();  // protection count: the boxes present are what counts
        }

        // The children are whatever boxes follow, however many the count claimed.
        impl->boxes = ReadChildBoxes(parser, stream);
    }

    void IPRO::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        Container::WriteBoxes(os, indent);
    }

    void IPRO::AddBox(std::shared_ptr<Box> box)
    {
        // A null box is ignored, so AddBox never stores an empty entry.
        if (box)
            impl->boxes.push_back(std::move(box));
    }

    std::vector<std::shared_ptr<Box>> IPRO::GetBoxes() const
    {
        // Returns a copy of the list; the boxes in it are shared with this IMPL, not duplicated.
        return impl->boxes;
    }
}
