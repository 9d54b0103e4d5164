#pragma once

#include <openssl/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Makes signed exports for the tests: an RSA root with device certificates issued under it,
// and MP4 files that carry the reference-time boxes, the time-zone table, the device
// description, the device certificate and the signature over the signed content. It shares
// no code with the player's reader or verifier, so that the two cannot share a mistake.
// Every failure throws std::runtime_error.
namespace SecuredExport
{
    using Bytes = std::vector<std::uint8_t>;

    // ---- Certificates ----

    struct DeviceCertificateOptions
    {
        std::optional<std::string> commonName;       // none: a subject without any common name
        int                        keyBits = 2048;   // OpenSSL accepts 512 and up
        bool                       expired = false;  // validity ended a day ago; still issued by the root
        std::vector<std::string>   furtherCommonNames;  // after commonName in the subject, in this order
    };

    // A device's key pair and its certificate.
    class DeviceCredentials
    {
    public:
        DeviceCredentials(std::shared_ptr<EVP_PKEY> key, Bytes certificateDer);

        const Bytes& CertificateDer() const { return certificateDer; }
        std::string  CertificatePem() const;
        std::string  PublicKeyPem() const;
        // Length of every signature the key makes: the RSA modulus in bytes.
        std::size_t SignatureLength() const;
        // RSASSA-PSS with SHA-256, MGF1-SHA-256 and the given salt length over the content
        // (hashed here).
        Bytes Sign(const Bytes& content, int saltLength = 20) const;

    private:
        std::shared_ptr<EVP_PKEY> key;
        Bytes                     certificateDer;
    };

    // A self-signed RSA root (a CA certificate) that issues device certificates.
    class CertificateAuthority
    {
    public:
        explicit CertificateAuthority(int keyBits = 2048, const std::string& commonName = "Secured Export Test Root");
        // Reads a root written by Save.
        static CertificateAuthority Load(const std::string& certificatePemPath, const std::string& keyPemPath);

        std::string CertificatePem() const;
        // The root PEM that the player's verifier takes as its trust anchor.
        void WriteCertificatePem(const std::string& path) const;
        // Writes the certificate and the unencrypted private key as PEM.
        void Save(const std::string& certificatePemPath, const std::string& keyPemPath) const;

        DeviceCredentials Issue(const DeviceCertificateOptions& options) const;
        // An intermediate authority whose certificate this one issues.
        CertificateAuthority IssueAuthority(const std::string& commonName, int keyBits = 2048) const;

    private:
        CertificateAuthority(std::shared_ptr<EVP_PKEY> key, std::shared_ptr<X509> certificate);

        std::shared_ptr<EVP_PKEY> key;
        std::shared_ptr<X509>     certificate;
    };

    // ---- Export ----

    // One prft box: a wall-clock time and the media position it belongs to. The media time is
    // stored in the first track's mdhd timescale, rounded up, so that it reads back as the
    // same millisecond for timescales of 1000 and more.
    struct ReferencePoint
    {
        std::uint64_t utcMs   = 0;  // since 1970-01-01 00:00 UTC
        std::uint64_t mediaMs = 0;
    };

    // One entry of the time-zone table: from utcMs on, local time is UTC + offsetSeconds.
    struct ZoneChange
    {
        std::uint64_t utcMs         = 0;
        std::int64_t  offsetSeconds = 0;
    };

    struct Channel
    {
        std::uint32_t number = 1;
        std::string   name;  // the first channel's name is the camera name
        std::string   info1, info2, info3;
    };

    // The content of the suep box.
    struct DeviceDescription
    {
        std::string          device;  // "<device identifier> <further words>"
        std::string          info1;
        std::string          unitMac;
        std::uint64_t        value = 0;
        std::string          info2;
        std::vector<Channel> channels;

        // "<deviceId> Vemo IP camera", a MAC, one channel named after the camera.
        static DeviceDescription ForDevice(const std::string& deviceId, const std::string& cameraName = "Front door");
    };

    struct ExportOptions
    {
        DeviceDescription           description;
        std::vector<ReferencePoint> referencePoints;  // one top-level prft each, in this order
        std::vector<ZoneChange>     zoneChanges;      // the time-zone uuid box, left out when empty
        // Replaces the time-zone table bytes (after the user type), for malformed tables.
        std::optional<Bytes> timeZoneTable;

        // Signed again: a second sinf, signed over the whole file, follows the first one in
        // ipro, so the first signature covers the file only up to the end of its own schi.
        bool resigned   = false;
        int  saltLength = 20;
        // cert before sibo in schi: the signature is then the last thing in its sinf, and the
        // first signature's range reaches past its schi by the size of the cert box.
        bool certificateFirst = false;

        // Boxes where the first signature does not reach them (it covers a range then), placed
        // before signing: inside the first sinf after its schi, at the end of ipro after the
        // sinf boxes, and at the end of meta after ipro.
        Bytes afterFirstSchi;
        Bytes iproTail;
        Bytes metaTail;

        // Tampering.
        bool                        emptySignature = false;  // a sibo without payload
        bool                        withoutMeta    = false;  // no meta box at all
        std::optional<Bytes>        certificateBytes;        // written into cert in place of the device certificate
        std::optional<std::string>  tamperedDevice;          // suep device string written after signing
        std::vector<ReferencePoint> forgedTail;              // prft boxes appended after the signed file
    };

    // The five numbers of the signature material, as a reader of the file finds them.
    struct SignatureLayout
    {
        std::int64_t metaOffset = 0;  // first byte of the top-level meta box
        std::int64_t metaSize   = 0;  // meta payload length (box size less its 8-byte header)
        std::int64_t iproOffset = 0;
        std::int64_t siboOffset = 0;  // first sibo of the first sinf; its signature starts 8 bytes later
        std::int64_t signedEnd  = 0;  // siboOffset + payload length of its schi
    };

    struct ByteRange
    {
        std::uint64_t offset = 0;
        std::uint64_t size   = 0;

        std::uint64_t End() const { return offset + size; }
    };

    struct ExportResult
    {
        std::uint64_t   fileSize  = 0;
        std::uint32_t   timescale = 0;  // first track's mdhd timescale
        SignatureLayout layout;         // all zero without meta
        Bytes           signature;      // the first sibo's payload

        // Places in the written file, for tampering; the last four are empty without meta.
        ByteRange moov;         // the whole box
        ByteRange movieHeader;  // the whole mvhd box
        ByteRange mdatPayload;  // the first mdat's payload
        ByteRange meta;         // the whole box
        ByteRange signedMeta;   // meta bytes that the first signature covers: metaOffset up to signedEnd or meta's end
        ByteRange suep;         // the whole box
        ByteRange signatureBytes;
    };

    // Copies the MP4 at inputPath (as made by ffmpeg: ftyp first, one moov) to outputPath and
    // appends the prft boxes, the time-zone uuid box and the meta box, in this order, then
    // signs. The input's own bytes and chunk offsets stay as they are.
    ExportResult WriteSecuredExport(const std::string& inputPath, const std::string& outputPath,
                                    const DeviceCredentials& device, const ExportOptions& options);

    // The bytes whose SHA-256 digest is signed, from the whole file and the layout:
    // - signedEnd < metaOffset + metaSize: the file up to signedEnd, with the meta and ipro
    //   size fields rewritten as if both boxes ended at signedEnd;
    // - otherwise the whole file;
    // in both cases with the signatureLength bytes from siboOffset + 8 set to zero.
    Bytes SignedContent(const Bytes& file, const SignatureLayout& layout, std::size_t signatureLength);

    enum class TamperSpot
    {
        MediaData,    // the middle byte of the mdat payload
        MovieHeader,  // the first byte of mvhd's creation time
        SignedMeta,   // the version byte of the hdlr box in meta
    };

    // A byte that the first signature covers and whose change leaves the file readable.
    std::uint64_t TamperOffset(const ExportResult& result, TamperSpot spot);

    // Inverts every bit of the byte at offset.
    void FlipByte(const std::string& path, std::uint64_t offset);
}
