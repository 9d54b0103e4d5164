// Checks the signed exports independently of the tool: the boxes are read back by hand here,
// and signatures and certificates are checked with the openssl command line.
#include "SecuredExport.hpp"

#include "MediaFiles.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace SecuredExport;
using TestSupport::ReadFile;
using TestSupport::TempDir;
using TestSupport::WriteFile;

namespace
{
    // Used as the shared certificate's common name and at the start of the suep device string.
    const std::string kDeviceId = "VEMO-TEST-0001";
    constexpr int     kKeyBits  = 1024;  // small keys keep the tests fast

    // ---- Reading boxes by hand ----

    std::uint64_t BigEndian(const Bytes& bytes, std::uint64_t at, int width)
    {
        // Works like the tool's reader but goes through at(), so an overrun throws
        // std::out_of_range rather than reading past the buffer.
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | bytes.at(at + std::uint64_t(i));
        return value;
    }

    // Only 32-bit sizes are understood here, so a box with size 0 or 1 fails the checks in Boxes.
    struct Box
    {
        std::string   type;
        std::uint64_t offset = 0;
        std::uint64_t size   = 0;

        std::uint64_t End() const { return offset + size; }
    };

    // The boxes in bytes[begin, end); every box must fit exactly.
    std::vector<Box> Boxes(const Bytes& bytes, std::uint64_t begin, std::uint64_t end)
    {
        std::vector<Box> boxes;
        while (begin < end)
        {
            Box box{std::string(bytes.begin() + long(begin) + 4, bytes.begin() + long(begin) + 8), begin,
                    BigEndian(bytes, begin, 4)};
            // Failures are recorded with EXPECT so the test goes on. The break then stops at the
            // first box that is too small or too long, which also keeps a size of 0 from looping
            // forever.
            EXPECT_GE(box.size, 8u) << box.type << " at " << begin;
            EXPECT_LE(box.End(), end) << box.type << " at " << begin;
            if (box.size < 8 || box.End() > end)
                break;
            boxes.push_back(box);
            begin = box.End();
        }
        return boxes;
    }

    // The children of a box whose payload starts with `skip` bytes of its own fields.
    std::vector<Box> Children(const Bytes& bytes, const Box& parent, std::uint64_t skip = 0)
    {
        // skip steps over a full box's own fields: 4 for version and flags, or 6 for ipro, which
        // adds a 16-bit count.
        return Boxes(bytes, parent.offset + 8 + skip, parent.End());
    }

    std::vector<std::string> Types(const std::vector<Box>& boxes)
    {
        std::vector<std::string> types;
        for (const Box& box : boxes)
            types.push_back(box.type);
        return types;
    }

    Bytes Payload(const Bytes& bytes, const Box& box, std::uint64_t skip = 0)
    {
        // Everything after the 8-byte header and the skip bytes, up to the box end.
        return Bytes(bytes.begin() + long(box.offset + 8 + skip), bytes.begin() + long(box.End()));
    }

    const Box& Only(const std::vector<Box>& boxes, const std::string& type)
    {
        // Returns the first match even when the type occurs more than once.
        const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const Box& box) { return box.type == type; });
        if (found == boxes.end())
            throw std::runtime_error("no " + type + " box");
        return *found;
    }

    // NUL-terminated strings in turn.
    struct StringReader
    {
        const Bytes&  bytes;
        std::uint64_t at;

        // Reads up to the next NUL and moves at past it, so calls in a row read consecutive
        // strings.
        std::string Next()
        {
            const auto end = std::find(bytes.begin() + long(at), bytes.end(), 0);
            std::string text(bytes.begin() + long(at), end);
            at += text.size() + 1;
            return text;
        }
    };

    // meta > ipro > sinf > schi > (sibo, cert), read by hand.
    struct SignatureBoxes
    {
        Box              meta, ipro;
        std::vector<Box> sinfs, schis, sibos, certs;
    };

    SignatureBoxes ReadSignatureBoxes(const Bytes& file)
    {
        SignatureBoxes found;
        // The meta box is taken to be the last top-level box, so a file with boxes after meta must
        // be cut off before this call.
        found.meta = Boxes(file, 0, file.size()).back();
        found.ipro = Only(Children(file, found.meta, 4), "ipro");
        found.sinfs = Children(file, found.ipro, 6);  // version, flags and the protection count
        for (const Box& sinf : found.sinfs)
        {
            // Each sinf must hold a schi, whose children must be exactly sibo and then cert.
            found.schis.push_back(Only(Children(file, sinf), "schi"));
            const std::vector<Box> inSchi = Children(file, found.schis.back());
            EXPECT_EQ(Types(inSchi), (std::vector<std::string>{"sibo", "cert"}));
            found.sibos.push_back(inSchi.at(0));
            found.certs.push_back(inSchi.at(1));
        }
        return found;
    }

    void Write32(Bytes& bytes, std::uint64_t at, std::uint64_t value)
    {
        // Big-endian write of the low 32 bits, used to rewrite box sizes by hand.
        for (int i = 0; i < 4; ++i)
            bytes[at + std::uint64_t(i)] = std::uint8_t(value >> (24 - 8 * i));
    }

    Bytes WithZeroedSignature(Bytes file, const Box& sibo)
    {
        // Zeroes the whole sibo payload, which is the signature; the by-value copy leaves the
        // caller's file unchanged.
        std::fill(file.begin() + long(sibo.offset + 8), file.begin() + long(sibo.End()), std::uint8_t(0));
        return file;
    }

    // ---- The openssl command line ----

    std::string Quoted(const std::string& path) { return "'" + path + "'"; }

    std::string WriteText(const std::string& path, const std::string& text)
    {
        // Returns the path so the call can be passed straight on as an argument.
        std::ofstream(path) << text;
        return path;
    }

    // The public key of a DER certificate, as a PEM file.
    std::string PublicKeyOf(const TempDir& dir, const Bytes& certificate)
    {
        // Uses fixed file names in the test's directory, so each call overwrites the previous
        // one's files.
        WriteFile(dir.File("cert.der"), certificate);
        const std::string key = dir.File("pub.pem");
        // -pubkey -noout makes openssl print only the certificate's public key, as PEM.
        EXPECT_EQ(TestSupport::Run("openssl x509 -inform DER -in " + Quoted(dir.File("cert.der")) + " -pubkey -noout > " + Quoted(key)), 0);
        return key;
    }

    bool OpensslVerifies(const TempDir& dir, const std::string& publicKey, const Bytes& content, const Bytes& signature,
                         int saltLength = 20)
    {
        WriteFile(dir.File("content.bin"), content);
        WriteFile(dir.File("sig.bin"), signature);
        // openssl exits with 0 only when the PSS signature over content verifies with exactly
        // these padding, salt and MGF1 settings. Its output is discarded.
        return TestSupport::Run("openssl dgst -sha256 -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:" + std::to_string(saltLength) +
                   " -sigopt rsa_mgf1_md:sha256 -verify " + Quoted(publicKey) + " -signature " +
                   Quoted(dir.File("sig.bin")) + " " + Quoted(dir.File("content.bin")) + " > /dev/null 2>&1") == 0;
    }

    bool ChainVerifies(const TempDir& dir, const std::string& rootPem, const Bytes& certificate, bool ignoreTime = false)
    {
        WriteFile(dir.File("chain.der"), certificate);
        const std::string pem = dir.File("chain.pem");
        // openssl verify is given the PEM form here, so the DER certificate is converted first.
        EXPECT_EQ(TestSupport::Run("openssl x509 -inform DER -in " + Quoted(dir.File("chain.der")) + " -out " + Quoted(pem)), 0);
        // -no_check_time lets a certificate that is out of its validity period but otherwise
        // issued correctly pass.
        return TestSupport::Run(std::string("openssl verify ") + (ignoreTime ? "-no_check_time " : "") + "-CAfile " + Quoted(rootPem) +
                   " " + Quoted(pem) + " > /dev/null 2>&1") == 0;
    }

    std::string SubjectOf(const TempDir& dir, const Bytes& certificate)
    {
        WriteFile(dir.File("subject.der"), certificate);
        const std::string out = dir.File("subject.txt");
        // In RFC 2253 form the most specific attribute comes first, as in the expected subjects,
        // and the output ends in a newline.
        EXPECT_EQ(TestSupport::Run("openssl x509 -inform DER -in " + Quoted(dir.File("subject.der")) +
                      " -noout -subject -nameopt RFC2253 > " + Quoted(out)),
                  0);
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
}

class SecuredExportTest : public testing::Test
{
protected:
    // Runs once for the whole suite: one 1-second 160x120 video and the root PEM are shared, so no
    // test may change them.
    static void SetUpTestSuite()
    {
        shared = std::make_unique<Shared>();
        TestSupport::MediaOptions video;
        video.width   = 160;
        video.height  = 120;
        video.seconds = 1;
        TestSupport::MakeVideo(shared->input, video);
        shared->root.WriteCertificatePem(shared->rootPem);
    }

    // Drops the shared directory, keys and video after the last test.
    static void TearDownTestSuite() { shared.reset(); }

    static ExportOptions Options()
    {
        ExportOptions options;
        options.description     = DeviceDescription::ForDevice(kDeviceId, "Front door");
        // Three points, the first half a second after the first zone change; media times are in
        // ms.
        options.referencePoints = {{1704067200500, 0}, {1704067201000, 500}, {1704067205123, 1234}};
        // Offsets are in seconds: +3600 from the first change, then -18000 from the second,
        // 3600000 ms later.
        options.zoneChanges     = {{1704067200000, 3600}, {1704070800000, -18000}};
        return options;
    }

    // Writes an export and reads it back.
    Bytes Export(const ExportOptions& options, ExportResult* result = nullptr, const DeviceCredentials* device = nullptr)
    {
        // Each test has its own dir and output path, so exports never clash. The shared device
        // signs unless another one is passed.
        const ExportResult written = WriteSecuredExport(shared->input, output, device ? *device : shared->device, options);
        if (result)
            *result = written;
        return ReadFile(output);
    }

    struct Shared
    {
        // Declared first, so it exists when the members below build paths inside it.
        TempDir              dir;
        std::string          input   = dir.File("input.mp4");
        std::string          rootPem = dir.File("root.pem");
        // The device is issued by root because it is declared after it; members are built in
        // declaration order.
        CertificateAuthority root{kKeyBits};
        DeviceCredentials    device = root.Issue({kDeviceId, kKeyBits, false});
    };
    static inline std::unique_ptr<Shared> shared;

    TempDir     dir;
    std::string output = dir.File("export.mp4");
};

// The input is kept byte for byte; the prft boxes, the time-zone box and meta follow it, and
// every field reads back as given.
TEST_F(SecuredExportTest, AppendsTheBoxesAfterTheUntouchedMovie)
{
    ExportResult result;
    const Bytes  file  = Export(Options(), &result);
    const Bytes  input = ReadFile(shared->input);

    ASSERT_GT(file.size(), input.size());
    // The input must be an untouched prefix of the export.
    EXPECT_TRUE(std::equal(input.begin(), input.end(), file.begin()));
    EXPECT_EQ(result.fileSize, file.size());

    const std::vector<Box> top = Boxes(file, 0, file.size());
    const std::size_t      own = Boxes(input, 0, input.size()).size();
    // Three prft boxes, one uuid and one meta follow the input's own boxes.
    ASSERT_EQ(top.size(), own + 5);
    EXPECT_EQ(Types({top.begin() + long(own), top.end()}), (std::vector<std::string>{"prft", "prft", "prft", "uuid", "meta"}));

    // The first track's media timescale, found by hand.
    const Box&          moov = Only(top, "moov");
    const Box&          mdhd = Only(Children(file, Only(Children(file, Only(Children(file, moov), "trak")), "mdia")), "mdhd");
    // Same rule as the tool: version 1 moves the timescale from payload byte 12 to byte 20.
    const std::uint64_t timescale = BigEndian(file, mdhd.offset + 8 + (file[mdhd.offset + 8] == 1 ? 20 : 12), 4);
    EXPECT_EQ(result.timescale, timescale);
    EXPECT_EQ(result.moov.offset, moov.offset);
    EXPECT_EQ(result.moov.size, moov.size);
    // This assumes mdat has an 8-byte header.
    EXPECT_EQ(result.mdatPayload.offset, Only(top, "mdat").offset + 8);

    // Each prft reads back as its reference point, the way the player converts NTP and media times.
    const std::vector<ReferencePoint> points = Options().referencePoints;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const Box& prft = top[own + i];
        // The NTP seconds sit at byte 16, the fraction at 20 and a 64-bit media time at 24, making
        // 32 bytes in all.
        ASSERT_EQ(prft.size, 8u + 24u);
        const double ntpFraction = double(BigEndian(file, prft.offset + 20, 4));
        // The fraction times 1000 / 2^32 gives ms, rounded up, so 2^31 gives 500. Subtracting
        // 2208988800 s, in ms, moves the seconds from the 1900 NTP epoch to 1970.
        const auto   utc = std::uint64_t(std::ceil(ntpFraction * 2.3283064365386963e-7) +
                                       double(BigEndian(file, prft.offset + 16, 4) * 1000) - 2208988800000.0);
        EXPECT_EQ(utc, points[i].utcMs);
        // Floor division brings the value back to ms; the media time stored rounded up is what
        // makes this equal mediaMs.
        EXPECT_EQ(BigEndian(file, prft.offset + 24, 8) * 1000 / timescale, points[i].mediaMs);
    }
    EXPECT_EQ(BigEndian(file, top[own].offset + 16, 4), 3913056000u);  // 2024-01-01 00:00 UTC
    EXPECT_EQ(BigEndian(file, top[own].offset + 20, 4), 1u << 31);     // and a half second

    // The time-zone table: user type, then (UTC ms, offset ms) pairs.
    const Bytes zones = Payload(file, top[own + 3]);
    // A 16-byte user type, then two 16-byte entries.
    ASSERT_EQ(zones.size(), 16u + 2 * 16u);
    // The user type must be exactly these bytes.
    EXPECT_EQ(Bytes(zones.begin(), zones.begin() + 16),
              (Bytes{0xa5, 0x55, 0x3e, 0x8c, 0xac, 0xaa, 0x4c, 0x89, 0xb4, 0xce, 0xf2, 0xc6, 0x78, 0x44, 0xe5, 0xfe}));
    EXPECT_EQ(BigEndian(zones, 16, 8), 1704067200000u);
    // Offsets are stored in ms, so 3600 s reads back as 3600000.
    EXPECT_EQ(std::int64_t(BigEndian(zones, 24, 8)), 3600000);
    EXPECT_EQ(BigEndian(zones, 32, 8), 1704070800000u);
    EXPECT_EQ(std::int64_t(BigEndian(zones, 40, 8)), -18000000);

    // meta: a full box with hdlr, suep and the protection branch.
    const Box& meta = top.back();
    // meta is a full box whose version and flags are zero.
    EXPECT_EQ(BigEndian(file, meta.offset + 8, 4), 0u);
    const std::vector<Box> inMeta = Children(file, meta, 4);
    EXPECT_EQ(Types(inMeta), (std::vector<std::string>{"hdlr", "suep", "ipro"}));

    // Starts past suep's 8-byte header and 4 bytes of version and flags.
    StringReader suep{file, inMeta[1].offset + 12};
    EXPECT_EQ(suep.Next(), kDeviceId + " Vemo IP camera");
    // info1 is skipped.
    suep.Next();
    EXPECT_EQ(suep.Next(), "00:1A:2B:3C:4D:5E");
    // Skips the 8 bytes between unitMac and info2.
    suep.at += 8;
    suep.Next();
    // After info2 come two 32-bit words, both 1 here with one channel numbered 1. The next 8 bytes
    // are then skipped to reach the channel name.
    EXPECT_EQ(BigEndian(file, suep.at, 4), 1u);
    EXPECT_EQ(BigEndian(file, suep.at + 4, 4), 1u);
    suep.at += 8;
    EXPECT_EQ(suep.Next(), "Front door");
    EXPECT_EQ(result.suep.offset, inMeta[1].offset);

    const SignatureBoxes signature = ReadSignatureBoxes(file);
    ASSERT_EQ(signature.sinfs.size(), 1u);
    // ipro's version and flags are zero and its 16-bit count is 1.
    EXPECT_EQ(BigEndian(file, signature.ipro.offset + 8, 4), 0u);
    EXPECT_EQ(BigEndian(file, signature.ipro.offset + 12, 2), 1u);
    EXPECT_EQ(Payload(file, signature.certs[0]), shared->device.CertificateDer());
    EXPECT_EQ(Payload(file, signature.sibos[0]), result.signature);
    // The 1024-bit key gives 128-byte signatures.
    EXPECT_EQ(result.signature.size(), std::size_t(kKeyBits / 8));

    // The five numbers, and the case in which the signature covers the whole file.
    const SignatureLayout& layout = result.layout;
    EXPECT_EQ(layout.metaOffset, std::int64_t(meta.offset));
    EXPECT_EQ(layout.metaSize, std::int64_t(meta.size - 8));
    EXPECT_EQ(layout.iproOffset, std::int64_t(signature.ipro.offset));
    EXPECT_EQ(layout.siboOffset, std::int64_t(signature.sibos[0].offset));
    EXPECT_EQ(layout.signedEnd, std::int64_t(signature.schis[0].End()));
    // signedEnd at or past meta's payload end selects SignedContent's whole-file case.
    EXPECT_GE(layout.signedEnd, layout.metaOffset + layout.metaSize);
    EXPECT_EQ(result.signatureBytes.offset, signature.sibos[0].offset + 8);
    EXPECT_EQ(result.signedMeta.offset, meta.offset);
    EXPECT_EQ(result.signedMeta.End(), meta.End());
}

// The signature checks out with openssl over the whole file with its signature bytes zeroed,
// and no longer does once a covered byte has changed; the file still reads after the change.
TEST_F(SecuredExportTest, SignatureCoversTheWholeFile)
{
    ExportResult result;
    const Bytes  file = Export(Options(), &result);
    const Box    sibo = ReadSignatureBoxes(file).sibos[0];

    // The public key comes from the certificate stored in the file, not from the credentials.
    const std::string publicKey = PublicKeyOf(dir, Payload(file, ReadSignatureBoxes(file).certs[0]));
    EXPECT_TRUE(OpensslVerifies(dir, publicKey, WithZeroedSignature(file, sibo), Payload(file, sibo)));
    // In the whole-file case, SignedContent is the file with only the signature zeroed.
    EXPECT_EQ(SignedContent(file, result.layout, result.signature.size()), WithZeroedSignature(file, sibo));

    for (TamperSpot spot : {TamperSpot::MediaData, TamperSpot::MovieHeader, TamperSpot::SignedMeta})
    {
        // Each spot starts from the unchanged export, so the flips do not accumulate.
        TestSupport::WriteFile(output, file);
        const std::uint64_t offset = TamperOffset(result, spot);
        FlipByte(output, offset);
        const Bytes changed = ReadFile(output);
        EXPECT_EQ(changed[offset], std::uint8_t(~file[offset])) << int(spot);
        // The box structure reads the same after the flip.
        EXPECT_EQ(Types(Boxes(changed, 0, changed.size())), Types(Boxes(file, 0, file.size()))) << int(spot);
        // The signature taken from the original file must no longer match.
        EXPECT_FALSE(OpensslVerifies(dir, publicKey, WithZeroedSignature(changed, sibo), Payload(file, sibo))) << int(spot);
    }
}

// Signed again: the first signature covers the file only up to the end of its schi, as the
// file was before the second sinf came, so a tail appended afterwards is not covered.
TEST_F(SecuredExportTest, SignedAgainCoversTheFileAsItWasSignedFirst)
{
    // A singly signed export to compare the first signed range against.
    const Bytes   plain = Export(Options());
    ExportOptions options = Options();
    options.resigned      = true;
    ExportResult result;
    const Bytes  file = Export(options, &result);

    const SignatureBoxes boxes = ReadSignatureBoxes(file);
    ASSERT_EQ(boxes.sinfs.size(), 2u);
    EXPECT_EQ(BigEndian(file, boxes.ipro.offset + 12, 2), 1u);  // the count lies inside the first signed range
    EXPECT_EQ(result.layout.signedEnd, std::int64_t(boxes.schis[0].End()));
    // signedEnd before meta's payload end selects SignedContent's prefix case.
    EXPECT_LT(result.layout.signedEnd, result.layout.metaOffset + result.layout.metaSize);
    EXPECT_EQ(result.signedMeta.End(), boxes.schis[0].End());

    // Up to signedEnd, with meta and ipro ending there and the signature zeroed, the file is
    // the export as first signed.
    Bytes firstSigned(file.begin(), file.begin() + result.layout.signedEnd);
    // The sizes are rewritten as if meta and ipro ended at signedEnd, the same way SignedContent
    // does.
    Write32(firstSigned, boxes.meta.offset, boxes.schis[0].End() - boxes.meta.offset);
    Write32(firstSigned, boxes.ipro.offset, boxes.schis[0].End() - boxes.ipro.offset);
    firstSigned = WithZeroedSignature(firstSigned, boxes.sibos[0]);
    // Byte equality with the plain export shows that adding the second sinf changed nothing the
    // first signature covers.
    EXPECT_EQ(firstSigned, WithZeroedSignature(plain, ReadSignatureBoxes(plain).sibos[0]));
    EXPECT_EQ(SignedContent(file, result.layout, result.signature.size()), firstSigned);

    const std::string publicKey = PublicKeyOf(dir, Payload(file, boxes.certs[0]));
    EXPECT_TRUE(OpensslVerifies(dir, publicKey, firstSigned, Payload(file, boxes.sibos[0])));
    // The second signature covers the whole file with only its own sibo zeroed, so the first
    // signature is part of what it signs.
    EXPECT_TRUE(OpensslVerifies(dir, publicKey, WithZeroedSignature(file, boxes.sibos[1]), Payload(file, boxes.sibos[1])));

    // A forged prft after the signed file leaves the first signed range as it was.
    options.forgedTail = {{1704070000000, 0}};
    // A fresh export, signed anew, with one prft after meta.
    const Bytes forged = Export(options, &result);
    const Box   tail   = Boxes(forged, 0, forged.size()).back();
    EXPECT_EQ(tail.type, "prft");
    EXPECT_EQ(tail.offset, file.size());
    EXPECT_EQ(tail.End(), result.fileSize);
    // The prft is cut off first, because ReadSignatureBoxes takes the last top-level box as meta.
    const SignatureBoxes forgedBoxes = ReadSignatureBoxes(Bytes(forged.begin(), forged.begin() + long(tail.offset)));
    EXPECT_EQ(forgedBoxes.meta.offset, boxes.meta.offset);
    // SignedContent of the longer file still stops at signedEnd, so the appended prft is not part
    // of it.
    EXPECT_TRUE(OpensslVerifies(dir, publicKey, SignedContent(forged, result.layout, result.signature.size()),
                                Payload(forged, forgedBoxes.sibos[0])));
}

// Each salt length verifies only with the same salt length, while 20 is the default the check
// tries against.
TEST_F(SecuredExportTest, SignsWithTheSaltLengthAsked)
{
    for (int salt : {0, 32})
    {
        ExportOptions options = Options();
        options.saltLength    = salt;
        ExportResult result;
        const Bytes  file      = Export(options, &result);
        const Bytes  content   = SignedContent(file, result.layout, result.signature.size());
        // The key comes from the credentials rather than from the certificate in the file.
        const auto   publicKey = WriteText(dir.File("device.pem"), shared->device.PublicKeyPem());
        EXPECT_TRUE(OpensslVerifies(dir, publicKey, content, result.signature, salt)) << salt;
        EXPECT_FALSE(OpensslVerifies(dir, publicKey, content, result.signature, 20)) << salt;
    }
}

// Device certificates as openssl sees them: their subject and whether they chain to the root.
TEST_F(SecuredExportTest, IssuesTheCertificatesAsked)
{
    // A second root under the default name but with its own key; certificates it issues must not
    // chain to the shared root.
    const CertificateAuthority otherRoot(kKeyBits);
    struct Case
    {
        const char*                 name;
        const CertificateAuthority& issuer;
        DeviceCertificateOptions    options;
        std::string                 subject;  // RFC 2253 form
        // The chain result with the validity period checked and with it ignored.
        bool                        verifies, verifiesIgnoringTime;
    };
    // Only the expired certificate fails the time check yet passes without it. The 512-bit key
    // still chains, and the lower-case name is kept as given.
    const Case cases[] = {
        {"valid", shared->root, {kDeviceId, kKeyBits, false}, "CN=VEMO-TEST-0001,O=Secured Export Tests", true, true},
        {"no common name", shared->root, {std::nullopt, kKeyBits, false}, "O=Secured Export Tests", true, true},
        {"case differs", shared->root, {"vemo-test-0001", kKeyBits, false}, "CN=vemo-test-0001,O=Secured Export Tests", true, true},
        {"expired", shared->root, {kDeviceId, kKeyBits, true}, "CN=VEMO-TEST-0001,O=Secured Export Tests", false, true},
        {"other root", otherRoot, {kDeviceId, kKeyBits, false}, "CN=VEMO-TEST-0001,O=Secured Export Tests", false, false},
        {"small key", shared->root, {kDeviceId, 512, false}, "CN=VEMO-TEST-0001,O=Secured Export Tests", true, true},
    };
    for (const Case& c : cases)
    {
        const DeviceCredentials device = c.issuer.Issue(c.options);
        EXPECT_EQ(SubjectOf(dir, device.CertificateDer()), "subject=" + c.subject + "\n") << c.name;
        EXPECT_EQ(ChainVerifies(dir, shared->rootPem, device.CertificateDer()), c.verifies) << c.name;
        EXPECT_EQ(ChainVerifies(dir, shared->rootPem, device.CertificateDer(), true), c.verifiesIgnoringTime) << c.name;
        // The signature length is the modulus in bytes: 1024 bits give 128 and 512 bits give 64.
        EXPECT_EQ(device.SignatureLength(), std::size_t(c.options.keyBits / 8)) << c.name;
    }
}

TEST_F(SecuredExportTest, TamperingOptionsChangeWhatIsWritten)
{
    // Baseline export; every case must write something different from it.
    const Bytes reference = Export(Options());
    struct Case
    {
        const char*                                  name;
        std::function<void(ExportOptions&)>          change;
        std::function<void(const Bytes&, const ExportResult&)> check;
    };
    const Case cases[] = {
        {"empty signature", [](ExportOptions& o) { o.emptySignature = true; },
         [&](const Bytes& file, const ExportResult& result) {
             const SignatureBoxes boxes = ReadSignatureBoxes(file);
             // Only the 8-byte header remains.
             EXPECT_EQ(boxes.sibos[0].size, 8u);
             EXPECT_EQ(Payload(file, boxes.certs[0]), shared->device.CertificateDer());
             EXPECT_TRUE(result.signature.empty());
         }},
        {"no meta", [](ExportOptions& o) { o.withoutMeta = true; },
         [&](const Bytes& file, const ExportResult& result) {
             const std::vector<std::string> types = Types(Boxes(file, 0, file.size()));
             EXPECT_EQ(std::count(types.begin(), types.end(), "meta"), 0);
             // Without meta, the time-zone uuid box ends the file and the layout stays all zero.
             EXPECT_EQ(types.back(), "uuid");
             EXPECT_EQ(result.layout.metaOffset, 0);
         }},
        {"garbage certificate", [](ExportOptions& o) { o.certificateBytes = Bytes{0x30, 0x82, 'x'}; },
         [&](const Bytes& file, const ExportResult&) {
             // The bytes are written as given, even though they are not a certificate.
             EXPECT_EQ(Payload(file, ReadSignatureBoxes(file).certs[0]), (Bytes{0x30, 0x82, 'x'}));
         }},
        {"device changed after signing", [](ExportOptions& o) { o.tamperedDevice = "VEMO-TEST-0002 Vemo IP camera"; },
         [&](const Bytes& file, const ExportResult& result) {
             const Box suep = Only(Children(file, ReadSignatureBoxes(file).meta, 4), "suep");
             EXPECT_EQ((StringReader{file, suep.offset + 12}.Next()), "VEMO-TEST-0002 Vemo IP camera");
             const auto publicKey = WriteText(dir.File("device.pem"), shared->device.PublicKeyPem());
             // The stored signature was made before the device string changed, so it fails against
             // the content now in the file.
             EXPECT_EQ(Payload(file, ReadSignatureBoxes(file).sibos[0]), result.signature);
             EXPECT_FALSE(OpensslVerifies(dir, publicKey, SignedContent(file, result.layout, result.signature.size()),
                                          result.signature));
         }},
    };
    for (const Case& c : cases)
    {
        // Names the case in any failure raised inside check.
        SCOPED_TRACE(c.name);
        ExportOptions options = Options();
        c.change(options);
        ExportResult result;
        const Bytes  file = Export(options, &result);
        c.check(file, result);
        EXPECT_NE(file, reference);
    }
}

TEST_F(SecuredExportTest, RejectsInputsItCannotExtend)
{
    const Bytes input = ReadFile(shared->input);
    Bytes       lastBoxToTheEnd = input;
    // A size of 0 makes the last box run to the end of the file.
    Write32(lastBoxToTheEnd, Boxes(input, 0, input.size()).back().offset, 0);
    // A free box, then a box claiming 99 bytes with only 5 left.
    const Bytes notAMovie = {0, 0, 0, 8, 'f', 'r', 'e', 'e', 0, 0, 0, 99, 'x'};

    // The empty input covers a file with no boxes at all.
    for (const Bytes& bad : {lastBoxToTheEnd, notAMovie, Bytes{}})
    {
        WriteFile(dir.File("bad.mp4"), bad);
        EXPECT_THROW(WriteSecuredExport(dir.File("bad.mp4"), output, shared->device, Options()), std::runtime_error);
    }
    EXPECT_THROW(WriteSecuredExport(dir.File("missing.mp4"), output, shared->device, Options()), std::runtime_error);
    // An offset equal to the file size is one past the last byte.
    EXPECT_THROW(FlipByte(shared->input, input.size()), std::runtime_error);
    // A negative salt length must be rejected.
    EXPECT_THROW(shared->device.Sign({}, -1), std::runtime_error);
}

// The program makes a root and keeps it when asked, so a second export chains to the same root.
TEST_F(SecuredExportTest, CommandLineReusesASavedRoot)
{
    // MAKE_SECURED_EXPORT holds the program's path.
    const std::string program = Quoted(MAKE_SECURED_EXPORT);
    // Both runs point at the same root files in this test's directory.
    const std::string common  = " --input " + Quoted(shared->input) + " --root-cert " + Quoted(dir.File("root.pem")) +
                               " --root-key " + Quoted(dir.File("root.key")) + " --key-bits 1024 > /dev/null";

    ASSERT_EQ(TestSupport::Run(program + " --output " + Quoted(dir.File("a.mp4")) + " --ref 1704067200000:0 --zone 1704067200000:3600" + common), 0);
    // The saved private key must be readable and writable by its owner only.
    EXPECT_EQ(std::filesystem::status(dir.File("root.key")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const Bytes root = ReadFile(dir.File("root.pem"));
    ASSERT_EQ(TestSupport::Run(program + " --output " + Quoted(dir.File("b.mp4")) + " --resign --flip mdat" + common), 0);
    // The second run reuses the saved root instead of writing a new one.
    EXPECT_EQ(ReadFile(dir.File("root.pem")), root);

    const Bytes a = ReadFile(dir.File("a.mp4"));
    const Bytes b = ReadFile(dir.File("b.mp4"));
    EXPECT_TRUE(ChainVerifies(dir, dir.File("root.pem"), Payload(a, ReadSignatureBoxes(a).certs[0])));
    EXPECT_TRUE(ChainVerifies(dir, dir.File("root.pem"), Payload(b, ReadSignatureBoxes(b).certs[0])));
    // --resign gives the second file two sinf boxes.
    EXPECT_EQ(ReadSignatureBoxes(b).sinfs.size(), 2u);

    const SignatureBoxes boxes = ReadSignatureBoxes(a);
    EXPECT_TRUE(OpensslVerifies(dir, PublicKeyOf(dir, Payload(a, boxes.certs[0])), WithZeroedSignature(a, boxes.sibos[0]),
                                Payload(a, boxes.sibos[0])));

    // Each malformed option must end the program with exit status 2; stderr is discarded.
    for (const std::string bad : {" --salt -3", " --cert odd", " --ref 12", " --unknown"})
        EXPECT_EQ(TestSupport::Run(program + " --output " + Quoted(dir.File("c.mp4")) + bad + common + " 2>/dev/null"), 2) << bad;
}
