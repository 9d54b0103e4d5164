/*
 * Holds what is common to every box: its four-character type, its offset, and a payload for boxes
 * that no subclass reads. ReadData either copies the payload into memory or, when it is large and
 * its source outlives the parse, records only where it lies. GetData returns the payload either
 * way, reading a recorded reference back from the source on each call.
 */
#include <ISOBMFF/Box.hpp>

#include "RangeStream.hpp"

#include <ISOBMFF/Limits.hpp>

namespace ISOBMFF
{
    // A payload too large to copy: where it lies in the parser's file or buffer.
    struct PayloadReference
    {
        // Shared, so the file or buffer stays open for as long as a box refers to it.
        std::shared_ptr<ByteSource> source;
        uint64_t                    offset = 0;
        uint64_t                    size   = 0;
    };

    class Box::IMPL
    {
    public:
        std::string          type;
        // The copied payload. It is empty whenever payload.source is set.
        std::vector<uint8_t> data;
        PayloadReference     payload;
        uint64_t             offset = 0;
    };

    Box::Box(const std::string& type)
        : impl(std::make_unique<IMPL>())
    {
        impl->type = type;
    }

    Box::Box(const Box& other)
        : DisplayableObject(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    Box::Box(Box&& other) noexcept
        : DisplayableObject(other), impl(std::move(other.impl))
    {
    }

    Box::~Box() = default;

    Box& Box::operator=(Box other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(Box& a, Box& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties Box::GetDisplayableProperties() const
    {
        return {};
    }

    std::string Box::GetName() const
    {
        return impl->type;
    }

    uint64_t Box::GetOffset() const
    {
        return impl->offset;
    }

    void Box::SetOffset(uint64_t offset)
    {
        impl->offset = offset;
    }

    void Box::ReadData(Parser&, BinaryStream& stream)
    {
        RangeStream payload = RangeStream::Over(stream);
        // Cleared first, so reading a box again with a small payload drops any reference left from
        // an earlier read.
        impl->payload       = {};
        if (payload.Size() > Limits::maxInMemoryPayloadBytes && payload.Source()->OutlivesParse())
        {
            // Kept in place rather than copied: media data and other large unknown boxes
            // would otherwise make memory grow with the file's size.
            impl->data.clear();
            impl->payload = {payload.Source(), payload.SourceOffset(), payload.Size()};
            // Moves to the end of the payload so the range counts as consumed without any bytes
            // being read.
            stream.Seek(0, BinaryStream::SeekDirection::End);
            return;
        }
        impl->data = stream.ReadAllData();
    }

    std::vector<uint8_t> Box::GetData() const
    {
        const PayloadReference& payload = impl->payload;
        if (!payload.source)
            return impl->data;
        // Reads the whole referenced range on each call, so a large payload is only loaded when it
        // is asked for.
        std::vector<uint8_t> data(payload.size);
        payload.source->ReadAt(payload.offset, data.data(), payload.size);
        return data;
    }
}
