/*
 * Parses the device-description box into an OnvifMetaData kept in the IMPL. The payload is read in
 * file order: an unused 32-bit word, then device, info1 and MAC strings, a 64-bit value and info2,
 * then a 32-bit count of channel records. ReadText reads each string and ReadChannel reads each
 * record. GetOnvifMetaData returns a copy of the result.
 */
#include "SUEP.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    namespace
    {
        QString ReadText(BinaryStream& stream)
        {
            // The string ends at its NUL, and fromStdString decodes its bytes as UTF-8, so
            // non-ASCII device names survive.
            return QString::fromStdString(stream.ReadNULLTerminatedString());
        }

        OFXParser::OnvifChannel ReadChannel(BinaryStream& stream)
        {
            OFXParser::OnvifChannel channel;
            // Each channel record is a big-endian 32-bit number followed by four NUL-terminated
            // strings, and the reads must stay in exactly this order.
            channel.number = stream.ReadBigEndianUInt32();
            channel.name   = ReadText(stream);
            channel.info1  = ReadText(stream);
            channel.info2  = ReadText(stream);
            channel.info3  = ReadText(stream);
            return channel;
        }
    }

    class SUEP::IMPL
    {
    public:
        OFXParser::OnvifMetaData metaData;
    };

    SUEP::SUEP()
        : Box("suep"), impl(std::make_unique<IMPL>())
    {
    }

    SUEP::SUEP(const SUEP& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    SUEP::SUEP(SUEP&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    SUEP::~SUEP() = default;

    SUEP& SUEP::operator=(SUEP other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(SUEP& a, SUEP& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void SUEP::ReadData(Parser&, BinaryStream& stream)
    {
        // Built in a local and moved into the IMPL at the end, so a read that fails partway never
        // leaves a half-filled description behind.
        OFXParser::OnvifMetaData metaData;
        stream.ReadBigEndianUInt32();  // not used
        metaData.device  = ReadText(stream);
        metaData.info1   = ReadText(stream);
        metaData.unitMac = ReadText(stream);
        metaData.value   = stream.ReadBigEndianUInt64();
        metaData.info2   = ReadText(stream);

        // The count is not trusted: records are appended as they are read, so a count beyond
        // the data fails at the end of the payload without reserving anything for it.
        const uint32_t count = stream.ReadBigEndianUInt32();
        // Example: a count of 2 reads two records back to back; the first record's name is the
        // camera name.
        for (uint32_t i = 0; i < count; ++i)
            metaData.channels.append(ReadChannel(stream));

        impl->metaData = std::move(metaData);
    }

    void SUEP::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        // The header line only: the device description is not shown.
        DisplayableObject::WriteDescription(os, indent);
    }

    OFXParser::OnvifMetaData SUEP::GetOnvifMetaData() const
    {
        // Returns a copy, so a later ReadData does not change a description a caller already
        // holds.
        return impl->metaData;
    }
}
