/*
 * Builds a signed export by reading the input movie and then building a tail of boxes at
 * input.size(), with zero-filled placeholder signatures. Each signature is then computed over
 * SignedContent and written over its placeholder in signer order, so a later signature covers the
 * earlier one. SignedContent rebuilds the bytes a signer hashed from a SignatureLayout: either the
 * whole file or a prefix with rewritten meta and ipro sizes, in both cases with the signature
 * zeroed. Tampering options rebuild or extend the file after signing. TamperOffset and FlipByte
 * pick and invert one covered byte in a written file.
 */
#include "SecuredExport.hpp"

#include "ExportBoxes.hpp"
#include "InputMovie.hpp"
#include "TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace SecuredExport
{
    namespace
    {
        // Writes the low 32 bits of value big-endian at offset; for example, 300 becomes the bytes
        // 0, 0, 1, 0x2C.
        void WriteBigEndian32(Bytes& bytes, std::int64_t offset, std::int64_t value)
        {
            for (int i = 0; i < 4; ++i)
                bytes[std::size_t(offset + i)] = std::uint8_t(std::uint64_t(value) >> (24 - 8 * i));
        }

        // Zeroes the signature where it lies wholly within the region [start, start + n).
        void ZeroSignature(Bytes& bytes, const SignatureLayout& layout, std::int64_t n, std::size_t signatureLength)
        {
            // position counts from metaOffset to the signature, which starts after the 8-byte sibo
            // header. With metaOffset 1000, siboOffset 1100, length 128 and n 300, position is 108
            // and 236 <= 300, so bytes 1108 to 1235 are zeroed. A signature that sticks out of the
            // region is left as it is.
            const std::int64_t position = layout.siboOffset + 8 - layout.metaOffset;
            if (position >= 0 && position + std::int64_t(signatureLength) <= n)
                std::fill_n(bytes.begin() + layout.metaOffset + position, signatureLength, std::uint8_t(0));
        }

        void Place(Bytes& file, const SignatureLayout& layout, const Bytes& signature)
        {
            // The signature has the placeholder's length, so overwriting it moves no offset in the
            // tail.
            std::copy(signature.begin(), signature.end(), file.begin() + layout.siboOffset + 8);
        }

        Bytes Joined(const Bytes& first, const Bytes& second)
        {
            // Returns a new buffer and leaves both arguments unchanged.
            Bytes joined = first;
            joined.insert(joined.end(), second.begin(), second.end());
            return joined;
        }
    }

    DeviceDescription DeviceDescription::ForDevice(const std::string& deviceId, const std::string& cameraName)
    {
        // Every field except the device string and the first channel's name is fixed.
        DeviceDescription description;
        description.device   = deviceId + " Vemo IP camera";
        description.info1    = "Firmware 4.2.1";
        description.unitMac  = "00:1A:2B:3C:4D:5E";
        description.value    = 1;
        description.info2    = "Export";
        description.channels = {Channel{1, cameraName, "", "", ""}};
        return description;
    }

    Bytes SignedContent(const Bytes& file, const SignatureLayout& layout, std::size_t signatureLength)
    {
        const std::int64_t fileSize = std::int64_t(file.size());
        // Both the meta start and its payload length must be usable before either branch slices
        // the file.
        if (layout.metaOffset < 0 || layout.metaOffset >= fileSize || layout.metaSize < 0)
            throw std::runtime_error("The signature layout does not fit the file");

        // signedEnd short of meta's payload end is the prefix case: the signature was made over a
        // file whose meta and ipro ended at signedEnd.
        if (layout.signedEnd < layout.metaOffset + layout.metaSize)
        {
            // The file as it was when meta and ipro ended at signedEnd.
            if (layout.signedEnd <= layout.metaOffset || layout.signedEnd > fileSize)
                throw std::runtime_error("The signed range does not fit the file");
            // The prefix must end after metaOffset and within the file. For example, metaOffset
            // 1000, iproOffset 1200 and signedEnd 1500 give n 500; meta's size field becomes 500
            // and ipro's becomes 300.
            Bytes              content(file.begin(), file.begin() + layout.signedEnd);
            const std::int64_t n = layout.signedEnd - layout.metaOffset;
            ZeroSignature(content, layout, n, signatureLength);
            const std::int64_t iproAt = layout.iproOffset - layout.metaOffset;
            // ipro's size is rewritten only when its whole 4-byte size field lies inside the
            // prefix.
            if (iproAt >= 0 && iproAt + 4 <= n)
                WriteBigEndian32(content, layout.iproOffset, layout.signedEnd - layout.iproOffset);
            // meta's size field is the first 4 bytes of the region, so it needs n of at least 4.
            if (n >= 4)
                WriteBigEndian32(content, layout.metaOffset, layout.signedEnd - layout.metaOffset);
            return content;
        }

        // In the whole-file case only the signature is zeroed, within meta's payload length or the
        // file's end, whichever comes first.
        Bytes content = file;
        ZeroSignature(content, layout, std::min(layout.metaSize, fileSize - layout.metaOffset), signatureLength);
        return content;
    }

    ExportResult WriteSecuredExport(const std::string& inputPath, const std::string& outputPath,
                                    const DeviceCredentials& device, const ExportOptions& options)
    {
        const Bytes       input       = TestSupport::ReadFile(inputPath);
        const InputMovie  movie       = ReadInputMovie(input);
        // value_or still calls CertificateDer, but the replacement bytes are used whenever they
        // are given.
        const Bytes       certificate = options.certificateBytes.value_or(device.CertificateDer());
        // A length of 0 gives sibo boxes without payload and skips the signing loop below.
        const std::size_t length      = options.emptySignature ? 0 : device.SignatureLength();

        // The placeholders already have the final length, so the tail built now has the same
        // offsets as the signed file. resigned asks for two of them.
        std::vector<Bytes> signatures(options.resigned ? 2 : 1, Bytes(length, 0));
        // The tail starts right after the input, whose own bytes are never changed.
        ExportTail tail = BuildTail(input.size(), movie.timescale, options, options.description, signatures, certificate);
        Bytes      file = Joined(input, tail.bytes);

        // In order: the second signature covers the whole file, the first one included.
        if (length > 0)
            for (std::size_t i = 0; i < tail.signers.size(); ++i)
            {
                // Each signer's content is taken from the file as it stands, so signer 1 hashes
                // signer 0's placed signature. Without meta there are no signers and nothing is
                // signed.
                signatures[i] = device.Sign(SignedContent(file, tail.signers[i], length), options.saltLength);
                Place(file, tail.signers[i], signatures[i]);
            }

        if (options.tamperedDevice)
        {
            // The tail is rebuilt from the signatures already made but with another device string,
            // so the stored signatures no longer match the suep beside them. The result then
            // describes this rebuilt tail.
            DeviceDescription changed = options.description;
            changed.device            = *options.tamperedDevice;
            tail = BuildTail(input.size(), movie.timescale, options, changed, signatures, certificate);
            file = Joined(input, tail.bytes);
        }
        // Forged prft boxes follow everything signed and are covered by no signature; fileSize
        // counts them.
        for (const ReferencePoint& point : options.forgedTail)
            file = Joined(file, PrftBox(point, movie.timescale));
        TestSupport::WriteFile(outputPath, file);

        ExportResult result;
        result.fileSize    = file.size();
        result.timescale   = movie.timescale;
        result.moov        = movie.moov;
        result.movieHeader = movie.movieHeader;
        result.mdatPayload = movie.mdatPayload;
        if (!tail.signers.empty())
        {
            const SignatureLayout& first = tail.signers.front();
            result.layout                = first;
            result.signature             = signatures.front();
            result.meta                  = tail.meta;
            result.suep                  = tail.suep;
            // signedMeta ends at signedEnd when the first signature stops inside meta, and at
            // meta's end otherwise.
            result.signedMeta            = {tail.meta.offset,
                                            std::min<std::uint64_t>(std::uint64_t(first.signedEnd), tail.meta.End()) - tail.meta.offset};
            // The signature bytes follow the 8-byte sibo header; their length is 0 with
            // emptySignature.
            result.signatureBytes        = {std::uint64_t(first.siboOffset) + 8, length};
        }
        return result;
    }

    std::uint64_t TamperOffset(const ExportResult& result, TamperSpot spot)
    {
        // Size and type, then version and flags.
        constexpr std::uint64_t kFullBoxHeaderSize = 12;
        switch (spot)
        {
        case TamperSpot::MediaData:
            // With no mdat the payload is empty and this throws. Otherwise it returns the middle
            // byte; for example, a 1000-byte payload at offset 48 gives 548.
            if (result.mdatPayload.size == 0)
                throw std::runtime_error("The export has no media data");
            return result.mdatPayload.offset + result.mdatPayload.size / 2;
        case TamperSpot::MovieHeader:
            // mvhd's 8-byte header plus 4 bytes of version and flags lands on the first byte of
            // its creation time.
            return result.movieHeader.offset + kFullBoxHeaderSize;
        case TamperSpot::SignedMeta:
            if (result.meta.size == 0)
                throw std::runtime_error("The export has no meta box");
            // The meta full-box header plus hdlr's own 8-byte header puts the offset on hdlr's
            // version byte.
            return result.meta.offset + kFullBoxHeaderSize + 8;  // hdlr is meta's first child
        }
        // Reached only for a value outside the three enumerators.
        throw std::logic_error("Unknown tamper spot");
    }

    void FlipByte(const std::string& path, std::uint64_t offset)
    {
        // An offset equal to the file size is already past the last byte.
        if (offset >= std::filesystem::file_size(path))
            throw std::runtime_error("Offset " + std::to_string(offset) + " lies past the end of " + path);
        // Opened for both reading and writing, so the file is neither truncated nor extended.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekg(std::streamoff(offset));
        const int byte = file.get();
        // The read moved the position one byte on, so the write position is set back to the same
        // offset.
        file.seekp(std::streamoff(offset));
        // XOR with 0xFF inverts all eight bits; for example, 0x12 becomes 0xED.
        file.put(char(byte ^ 0xFF));
        if (!file.flush())
            throw std::runtime_error("Cannot change " + path);
    }
}
