/*
 * Serialises the tail of a secured export: a prft box per reference point, an optional uuid box
 * with a time-zone table, then a meta box holding hdlr, the device description (suep) and an ipro
 * box with one sinf per signature, each wrapping a schi with sibo and cert boxes. BuildTail also
 * works out the file offsets of meta, suep and each signature's sibo from tailOffset, using header
 * sizes that match the boxes it builds, so changing the layout means changing those sums together.
 * Options let callers add extra bytes at fixed points, supply a raw time-zone table, leave meta
 * out or put the certificate first.
 */
#include "ExportBoxes.hpp"

#include "BoxBytes.hpp"

#include <limits>
#include <stdexcept>

namespace SecuredExport
{
    using TestSupport::BigEndian32;
    using TestSupport::BigEndian64;
    using TestSupport::MakeBox;
    using TestSupport::MakeFullBox;
    using TestSupport::Text;

    namespace
    {
        constexpr std::uint64_t kUnixEpochInNtpSeconds = 2208988800;  // 1900-01-01 to 1970-01-01
        constexpr std::uint64_t kFullBoxHeaderSize     = 12;          // size, type, version and flags
        constexpr std::uint64_t kIproHeaderSize        = kFullBoxHeaderSize + 2;  // and the protection count
        constexpr std::uint64_t kBoxHeaderSize         = 8;

        const Bytes kTimeZoneUserType = {0xa5, 0x55, 0x3e, 0x8c, 0xac, 0xaa, 0x4c, 0x89,
                                         0xb4, 0xce, 0xf2, 0xc6, 0x78, 0x44, 0xe5, 0xfe};

        void Append(Bytes& to, const Bytes& part)
        {
            to.insert(to.end(), part.begin(), part.end());
        }

        Bytes NulTerminated(const std::string& text)
        {
            // Strings inside the boxes are written as C strings with a trailing zero byte.
            Bytes bytes = Text(text);
            bytes.push_back(0);
            return bytes;
        }

        // Media milliseconds in timescale units, rounded up: reading back with
        // units * 1000 / timescale (truncating) then gives the same millisecond.
        std::uint64_t MediaUnits(std::uint64_t mediaMs, std::uint32_t timescale)
        {
            const std::uint64_t seconds = mediaMs / 1000;
            // Splitting off whole seconds keeps the rounded sub-second product small; for 1234 ms
            // at timescale 90000, seconds is 1 and rest is (234 * 90000 + 999) / 1000 = 21060,
            // giving 111060, which reads back as 111060 * 1000 / 90000 = 1234.
            const std::uint64_t rest    = (mediaMs % 1000 * timescale + 999) / 1000;
            // Only seconds * timescale can overflow, so that product is checked before it is
            // formed; with timescale 0 the check is skipped and the result is 0.
            if (timescale != 0 && seconds > (std::numeric_limits<std::uint64_t>::max() - rest) / timescale)
                throw std::runtime_error("Media time " + std::to_string(mediaMs) + " ms does not fit a prft box");
            return seconds * timescale + rest;
        }

        Bytes TimeZoneTable(const std::vector<ZoneChange>& changes)
        {
            Bytes table;
            for (const ZoneChange& change : changes)
            {
                // Each change is 16 bytes: the UTC time in milliseconds, then the offset converted
                // to milliseconds, both 64-bit big-endian.
                Append(table, BigEndian64(change.utcMs));
                Append(table, BigEndian64(std::uint64_t(change.offsetSeconds * 1000)));
            }
            return table;
        }

        Bytes HdlrBox()
        {
            // The payload is a zero word, the handler type "null", three reserved zero words and
            // the NUL-terminated name, inside a version 0 full box.
            Bytes payload = BigEndian32(0);  // pre-defined
            Append(payload, Text("null"));
            for (int reserved = 0; reserved < 3; ++reserved)
                Append(payload, BigEndian32(0));
            Append(payload, NulTerminated("Secured export"));
            return MakeFullBox("hdlr", 0, 0, payload);
        }

        Bytes SuepBox(const DeviceDescription& description)
        {
            Bytes payload = BigEndian32(0);
            Append(payload, NulTerminated(description.device));
            Append(payload, NulTerminated(description.info1));
            Append(payload, NulTerminated(description.unitMac));
            Append(payload, BigEndian64(description.value));
            Append(payload, NulTerminated(description.info2));
            // The channel count is written before the channels, each of which is its number
            // followed by four NUL-terminated strings.
            Append(payload, BigEndian32(std::uint32_t(description.channels.size())));
            for (const Channel& channel : description.channels)
            {
                Append(payload, BigEndian32(channel.number));
                for (const std::string* text : {&channel.name, &channel.info1, &channel.info2, &channel.info3})
                    Append(payload, NulTerminated(*text));
            }
            return MakeBox("suep", payload);
        }

        // sibo comes first in schi unless asked otherwise: the signature then lies inside the
        // part of meta that a reader hashes with it zeroed, and signedEnd is the end of schi.
        Bytes SchiBox(const Bytes& signature, const Bytes& certificate, bool certificateFirst)
        {
            const Bytes sibo = MakeBox("sibo", signature);
            const Bytes cert = MakeBox("cert", certificate);
            // The first box chosen here becomes the start of the schi payload and the other
            // follows it.
            Bytes       payload = certificateFirst ? cert : sibo;
            Append(payload, certificateFirst ? sibo : cert);
            return MakeBox("schi", payload);
        }
    }

    Bytes PrftBox(const ReferencePoint& point, std::uint32_t timescale)
    {
        // NTP counts seconds from 1900; for utcMs 1500 this gives 1 + 2208988800 = 2208988801.
        const std::uint64_t ntpSeconds = point.utcMs / 1000 + kUnixEpochInNtpSeconds;
        // The NTP seconds field of the box has 32 bits.
        if (ntpSeconds > std::numeric_limits<std::uint32_t>::max())
            throw std::runtime_error("UTC time " + std::to_string(point.utcMs) + " ms lies past the NTP era");
        // The fraction in units of 2^-32 s, rounded down: a reader that rounds up gets the millisecond back.
        const std::uint64_t ntpFraction = ((point.utcMs % 1000) << 32) / 1000;

        Bytes payload = BigEndian32(1);  // reference track ID
        Append(payload, BigEndian32(std::uint32_t(ntpSeconds)));
        Append(payload, BigEndian32(std::uint32_t(ntpFraction)));
        Append(payload, BigEndian64(MediaUnits(point.mediaMs, timescale)));
        return MakeFullBox("prft", 1, 0, payload);  // version 1: a 64-bit media time
    }

    ExportTail BuildTail(std::uint64_t tailOffset, std::uint32_t timescale, const ExportOptions& options,
                         const DeviceDescription& description, const std::vector<Bytes>& signatures, const Bytes& certificate)
    {
        ExportTail tail;
        for (const ReferencePoint& point : options.referencePoints)
            Append(tail.bytes, PrftBox(point, timescale));
        if (options.timeZoneTable || !options.zoneChanges.empty())
        {
            Bytes payload = kTimeZoneUserType;
            // A raw table in the options wins; otherwise the changes are encoded. The box payload
            // is the 16-byte user type followed by the table.
            Append(payload, options.timeZoneTable.value_or(TimeZoneTable(options.zoneChanges)));
            Append(tail.bytes, MakeBox("uuid", payload));
        }
        // Without meta the tail holds only the prft and uuid boxes, and no signer layouts are
        // recorded.
        if (options.withoutMeta)
            return tail;

        const Bytes        hdlr = HdlrBox();
        const Bytes        suep = SuepBox(description);
        std::vector<Bytes> sinfs;
        std::vector<Bytes> schis;
        // The count stays 1 in a file signed again: it lies inside what the first signature covers.
        Bytes iproPayload = {0, 1};
        // Each signature gets its own schi and sinf; afterFirstSchi bytes go only into the first
        // sinf, after its schi, and so count in that sinf's size.
        for (const Bytes& signature : signatures)
        {
            schis.push_back(SchiBox(signature, certificate, options.certificateFirst));
            Bytes sinfPayload = schis.back();
            if (sinfs.empty())
                Append(sinfPayload, options.afterFirstSchi);
            sinfs.push_back(MakeBox("sinf", sinfPayload));
            Append(iproPayload, sinfs.back());
        }
        Append(iproPayload, options.iproTail);
        Bytes metaPayload = hdlr;
        Append(metaPayload, suep);
        Append(metaPayload, MakeFullBox("ipro", 0, 0, iproPayload));
        Append(metaPayload, options.metaTail);
        // meta holds hdlr, suep, ipro and then any metaTail bytes, in that order.
        const Bytes meta = MakeFullBox("meta", 0, 0, metaPayload);

        // meta follows the prft and uuid boxes already in the tail.
        const std::uint64_t metaOffset = tailOffset + tail.bytes.size();
        tail.meta                      = {metaOffset, meta.size()};
        // suep starts after meta's 12-byte full-box header and the hdlr box, and ipro follows it
        // directly.
        tail.suep                      = {metaOffset + kFullBoxHeaderSize + hdlr.size(), suep.size()};
        const std::uint64_t iproOffset = tail.suep.End();
        // The first sinf starts after ipro's 14-byte header; with ipro at 1000, that sinf is at
        // 1014, its schi at 1022 and, when sibo comes first, sibo at 1030.
        std::uint64_t       sinfOffset = iproOffset + kIproHeaderSize;
        // A cert box is its 8-byte header plus the DER certificate.
        const std::uint64_t certBoxSize = kBoxHeaderSize + certificate.size();
        for (std::size_t i = 0; i < sinfs.size(); ++i)
        {
            const std::uint64_t schiOffset = sinfOffset + kBoxHeaderSize;
            SignatureLayout     layout;
            layout.metaOffset = std::int64_t(metaOffset);
            // meta's size less its 8-byte size-and-type header.
            layout.metaSize   = std::int64_t(meta.size() - kBoxHeaderSize);
            layout.iproOffset = std::int64_t(iproOffset);
            layout.siboOffset = std::int64_t(schiOffset + kBoxHeaderSize + (options.certificateFirst ? certBoxSize : 0));
            // When sibo comes first, this is the end of the schi box.
            layout.signedEnd  = layout.siboOffset + std::int64_t(schis[i].size() - kBoxHeaderSize);  // the schi payload
            tail.signers.push_back(layout);
            // Each later sinf follows the previous one directly, so its offset adds up the sizes
            // of those before it.
            sinfOffset += sinfs[i].size();
        }
        // meta is appended last, so it lands at metaOffset as computed above.
        Append(tail.bytes, meta);
        return tail;
    }
}
