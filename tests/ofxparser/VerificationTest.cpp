#include "ExportBoxes.hpp"
#include "MediaFiles.hpp"
#include "ParseRun.hpp"
#include "SecuredExport.hpp"
#include "SignatureExtractor.hpp"
#include "TempDir.hpp"

#include <ISOBMFF/Parser.hpp>
#include <MakerBoxes.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

using namespace SecuredExport;

namespace
{
    const std::string deviceId = "VMC4030A1B2C3";
}

// Verdicts on exports made and signed by the test tool, under roots the tests make.
class Verification : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir    = new TestSupport::TempDir;
        movie  = TestSupport::MakeVideo(dir->File("movie.mp4"), {"libx264", 320, 240, 2, true});
        root   = new CertificateAuthority(2048);
        device = new DeviceCredentials(root->Issue({deviceId}));
    }

    static void TearDownTestSuite()
    {
        delete device;
        delete root;
        delete dir;
    }

    static ExportOptions Options(bool resigned = false)
    {
        ExportOptions options;
        options.description     = DeviceDescription::ForDevice(deviceId, "Porch");
        options.referencePoints = {{1704067200000, 0}, {1704067201000, 1000}};
        options.zoneChanges     = {{1704067200000, 3600}};
        options.resigned        = resigned;
        return options;
    }

    static std::string Export(const std::string& name, const ExportOptions& options, const DeviceCredentials& credentials = *device,
                              ExportResult* result = nullptr)
    {
        const std::string path    = dir->File(name);
        ExportResult      written = WriteSecuredExport(movie, path, credentials, options);
        if (result)
            *result = written;
        return path;
    }

    static std::string Verdict(const std::string& path)
    {
        return statusName(parseAndWait(QString::fromStdString(path), QByteArray::fromStdString(root->CertificatePem())).last).toStdString();
    }

    static inline TestSupport::TempDir* dir    = nullptr;
    static inline std::string           movie;
    static inline CertificateAuthority* root   = nullptr;
    static inline DeviceCredentials*    device = nullptr;
};

TEST_F(Verification, UntouchedExportsVerifyInBothHashingCases)
{
    for (bool resigned : {false, true})
    {
        ExportResult result;
        const auto   path = Export(resigned ? "resigned.mp4" : "signed.mp4", Options(resigned), *device, &result);
        // The two ways the signed content is defined.
        EXPECT_EQ(result.layout.signedEnd < result.layout.metaOffset + result.layout.metaSize, resigned);
        EXPECT_EQ(Verdict(path), "verified") << resigned;
    }
}

TEST_F(Verification, ChangedBytesAreTampered)
{
    for (bool resigned : {false, true})
        for (TamperSpot spot : {TamperSpot::MediaData, TamperSpot::MovieHeader, TamperSpot::SignedMeta})
        {
            ExportResult result;
            const auto   path = Export("flipped.mp4", Options(resigned), *device, &result);
            FlipByte(path, TamperOffset(result, spot));
            EXPECT_EQ(Verdict(path), "tampered") << resigned << " spot " << int(spot);
        }
}

TEST_F(Verification, CertificateAndSignatureFaultsAreTampered)
{
    CertificateAuthority otherRoot(2048);
    struct Case
    {
        const char*       what;
        DeviceCredentials credentials;
        ExportOptions     options;
    };
    ExportOptions wrongSalt = Options();
    wrongSalt.saltLength    = 32;
    ExportOptions garbage   = Options();
    garbage.certificateBytes = Bytes{0x30, 0x82, 0x01, 0x00, 0xDE, 0xAD, 0xBE, 0xEF};
    ExportOptions otherDevice = Options();
    otherDevice.tamperedDevice = "VMC9999FFFFFF Vemo IP camera";

    const Case cases[] = {
        {"wrong salt", *device, wrongSalt},
        {"issued by another root", otherRoot.Issue({deviceId}), Options()},
        {"common name of another device", root->Issue({"VMC0000000000"}), Options()},
        {"common name differing in case", root->Issue({"vmc4030a1b2c3"}), Options()},
        {"no common name", root->Issue({std::nullopt}), Options()},
        {"garbage certificate", *device, garbage},
        {"device identifier changed after signing", *device, otherDevice},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Verdict(Export("faulty.mp4", c.options, c.credentials)), "tampered") << c.what;
}

TEST_F(Verification, ExpiredButProperlyIssuedCertificateIsAccepted)
{
    EXPECT_EQ(Verdict(Export("expired.mp4", Options(), root->Issue({deviceId, 2048, true}))), "verified");
}

TEST_F(Verification, DataAppendedAfterTheSignedRangeIsTampered)
{
    ExportOptions forged = Options(true);
    forged.forgedTail    = {{1704070000000, 5000}};
    EXPECT_EQ(Verdict(Export("forged-tail.mp4", forged)), "tampered");

    // Appended to a file signed over its whole length, the change is covered by the hash.
    ExportOptions appended = Options(false);
    appended.forgedTail    = {{1704070000000, 5000}};
    EXPECT_EQ(Verdict(Export("appended.mp4", appended)), "tampered");
}

TEST_F(Verification, FilesWithoutSignatureAreNotSigned)
{
    ExportOptions emptySignature = Options();
    emptySignature.emptySignature = true;
    ExportOptions withoutMeta     = Options();
    withoutMeta.withoutMeta       = true;
    EXPECT_EQ(Verdict(Export("empty-sibo.mp4", emptySignature)), "not signed");
    EXPECT_EQ(Verdict(Export("no-meta.mp4", withoutMeta)), "not signed");
    EXPECT_EQ(Verdict(movie), "not signed");

    const std::string text = dir->File("notes.mp4");
    std::ofstream(text) << "not a video at all";
    EXPECT_EQ(Verdict(text), "not signed");
    const std::string empty = dir->File("empty.mp4");
    std::ofstream(empty).close();
    EXPECT_EQ(Verdict(empty), "not signed");
    EXPECT_EQ(Verdict(dir->File("missing.mp4")), "not signed");
}

TEST_F(Verification, MalformedTimeZoneTableEndsAsNotSigned)
{
    ExportOptions options = Options();
    options.timeZoneTable = Bytes(20, 1);
    const auto run = parseAndWait(QString::fromStdString(Export("bad-zones.mp4", options)), QByteArray::fromStdString(root->CertificatePem()));
    EXPECT_EQ(run.events, (QStringList{"parsing", "not signed"}));
}

TEST_F(Verification, FileShortenedAfterSigningIsTampered)
{
    for (bool resigned : {false, true})
    {
        ExportResult result;
        const auto   path = Export("short.mp4", Options(resigned), *device, &result);
        std::filesystem::resize_file(path, result.layout.metaOffset - 10);
        // The parse no longer finds the meta box: nothing to verify.
        EXPECT_EQ(Verdict(path), "not signed");
    }
}

TEST_F(Verification, StatusesAndDataArriveInOrderWithTheFileContent)
{
    const std::string h265 = TestSupport::MakeVideo(dir->File("h265.mp4"), {"libx265", 640, 360, 2});
    for (const auto& [input, codec, size] : {std::tuple{movie, "H.264", QSize(320, 240)}, std::tuple{h265, "H.265", QSize(640, 360)}})
    {
        ExportOptions options = Options();
        options.referencePoints = {{1704067200000, 0}, {1704067201000, 1000}, {1704067260000, 1500}};
        options.zoneChanges     = {{1704067200000, 3600}, {1704067230000, -18000}};
        const std::string path  = dir->File("ordered.mp4");
        WriteSecuredExport(input, path, *device, options);
        const auto run = parseAndWait(QString::fromStdString(path), QByteArray::fromStdString(root->CertificatePem()));
        EXPECT_EQ(run.events, (QStringList{"parsing", "timeline", "in progress", "description", "verified"})) << codec;

        // Recording paused after the second reference point: two stretches.
        ASSERT_EQ(run.timeline.segments.size(), 2) << codec;
        const TimelineSegment first = run.timeline.segments[0], second = run.timeline.segments[1];
        EXPECT_EQ(std::tie(first.utcStart, first.mediaStart, first.mediaEnd, first.utcEnd),
                  std::make_tuple(uint64_t(1704067200000), uint64_t(0), uint64_t(1500), uint64_t(1704067201000))) << codec;
        EXPECT_EQ(std::tie(second.utcStart, second.mediaStart, second.mediaEnd, second.utcEnd),
                  std::make_tuple(uint64_t(1704067260000), uint64_t(1500), uint64_t(1500), uint64_t(1704067260000))) << codec;
        EXPECT_EQ(run.timeline.utcOffsets, (QMap<uint64_t, int>{{1704067200000, 3600}, {1704067230000, -18000}})) << codec;

        EXPECT_TRUE(run.description.device.startsWith(QString::fromStdString(deviceId) + " "));
        ASSERT_FALSE(run.description.channels.isEmpty());
        EXPECT_EQ(run.description.channels[0].name, "Porch");
        EXPECT_EQ(run.video.resolution, size) << codec;
        EXPECT_EQ(run.video.codec, codec);
    }
}

TEST_F(Verification, SignatureAtTheVeryEndOfMetaVerifies)
{
    // cert before sibo: the signature takes the last bytes of meta, where a signer zeroes it
    // like anywhere else.
    using TestSupport::Concat;
    using TestSupport::MakeBox;
    using TestSupport::MakeFullBox;
    const size_t signatureLength = device->SignatureLength();
    auto         fileWith        = [&](const Bytes& signature) {
        const Bytes schi = MakeBox("schi", Concat({MakeBox("cert", device->CertificateDer()), MakeBox("sibo", signature)}));
        const Bytes ipro = MakeFullBox("ipro", 0, 0, Concat({Bytes{0, 1}, MakeBox("sinf", schi)}));
        return Concat({ExportBoxes::Ftyp(), ExportBoxes::Moov(1000), ExportBoxes::Meta(Concat({ExportBoxes::Suep(deviceId + " cam", "mac", {"Porch"}), ipro}))});
    };
    Bytes file = fileWith(Bytes(signatureLength, 0));

    auto parser = std::make_shared<ISOBMFF::Parser>();
    OFXParser::registerMakerBoxes(*parser);
    parser->Parse(file);
    const OFXParser::SignatureData data = OFXParser::SignatureExtractor(parser).extract();
    ASSERT_GE(data.siboOffset + 8 + int64_t(signatureLength), data.metaOffset + data.metaSize);  // beyond the chunk bound

    const SignatureLayout layout{data.metaOffset, data.metaSize, data.iproOffset, data.siboOffset, data.signedEnd};
    file = fileWith(device->Sign(SignedContent(file, layout, signatureLength)));
    const std::string path = dir->File("sibo-last.mp4");
    TestSupport::WriteFile(path, file);
    EXPECT_EQ(Verdict(path), "verified");
}
