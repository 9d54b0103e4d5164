#include "BoxBytes.hpp"
#include "MediaFiles.hpp"
#include "OXFVerifier.hpp"
#include "ParseRun.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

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

    static QByteArray RootPem() { return QByteArray::fromStdString(root->CertificatePem()); }

    static std::string Verdict(const std::string& path, const QByteArray& rootPem = RootPem())
    {
        return statusName(parseAndWait(QString::fromStdString(path), rootPem).last).toStdString();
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
    const CertificateAuthority intermediate = root->IssueAuthority("Intermediate under the root");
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
        // Only a certificate that the root itself signed is trusted: no chain is built.
        {"issued by an intermediate under the root", intermediate.Issue({deviceId}), Options()},
        {"common name of another device", root->Issue({"VMC0000000000"}), Options()},
        {"common name differing in case", root->Issue({"vmc4030a1b2c3"}), Options()},
        {"no common name", root->Issue({std::nullopt}), Options()},
        {"garbage certificate", *device, garbage},
        {"device identifier changed after signing", *device, otherDevice},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Verdict(Export("faulty.mp4", c.options, c.credentials)), "tampered") << c.what;
}

// A verification whose task was cancelled gives no verdict, not even one reached without reading
// the file: the next file is open by then, and the verdict would be read as that file's.
TEST_F(Verification, ACancelledVerificationLogsNoVerdict)
{
    const QString path = QString::fromStdString(Export("superseded.mp4", Options()));
    const Bytes&  der  = device->CertificateDer();
    struct Case
    {
        const char* what;
        QByteArray  certificate;
        QString     deviceId;
    };
    const Case cases[] = {
        {"a certificate that does not read", QByteArray("not a certificate"), QString::fromStdString(deviceId)},
        {"the certificate of another device", QByteArray(reinterpret_cast<const char*>(der.data()), int(der.size())),
         QStringLiteral("VMC0000000000")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto                              file = OFXParser::ExportFile::open(path);
        ASSERT_TRUE(file);
        QPromise<OFXParser::VerificationStatus> promise;
        promise.start();
        promise.future().cancel();
        OFXParser::SignatureData data;
        data.certificate = c.certificate;
        data.signature   = QByteArray(256, '\x5a');
        LogCapture log;
        OFXParser::OXFVerifier(RootPem()).verify(data, *file, path, c.deviceId, promise);
        promise.finish();
        EXPECT_FALSE(log.contains(QStringLiteral("Validation result"))) << log.all().toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("verify operation canceled"))) << log.all().toStdString();
    }
}

TEST_F(Verification, ARootThatDoesNotParseTrustsNoCertificate)
{
    const std::string path = Export("signed.mp4", Options());
    EXPECT_EQ(Verdict(path, "-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END CERTIFICATE-----"), "tampered");
    EXPECT_EQ(Verdict(path, QByteArray()), "tampered");
}

// The device identifier must be the first common name in the order the subject lists them,
// not whichever one a library happens to return first.
TEST_F(Verification, TheSubjectsFirstCommonNameMustBeTheDevice)
{
    EXPECT_EQ(Verdict(Export("first-cn.mp4", Options(), root->Issue({deviceId, 2048, false, {"VMC0000000000"}}))), "verified");
    EXPECT_EQ(Verdict(Export("second-cn.mp4", Options(), root->Issue({"VMC0000000000", 2048, false, {deviceId}}))), "tampered");
}

TEST_F(Verification, ExpiredButProperlyIssuedCertificateIsAccepted)
{
    EXPECT_EQ(Verdict(Export("expired.mp4", Options(), root->Issue({deviceId, 2048, true}))), "verified");
}

// A file whose first signature covers a range (it was signed again, or carries boxes after the
// signed part of its protection branch): nothing after that range is signed, so only whole later
// signings may follow it, up to the end of ipro, meta and the file.
TEST_F(Verification, OnlyWholeLaterSigningsMayFollowTheSignedRange)
{
    using TestSupport::Concat;
    using TestSupport::MakeBox;
    const Bytes freeBox      = MakeBox("free", Bytes(16, 0x5A));
    const Bytes laterSigning = MakeBox("sinf", MakeBox("schi", Concat({MakeBox("sibo", Bytes(256, 1)), MakeBox("cert", device->CertificateDer())})));
    const std::vector<ReferencePoint> forgedPoint = {{1704070000000, 5000}};
    struct Case
    {
        const char*                         what;
        bool                                resigned;
        std::function<void(ExportOptions&)> change;
        bool                                signedRange;  // the first signature covers a range, not the whole file
        const char*                         verdict;
    };
    const Case cases[] = {
        {"another box after the later signing in ipro", true, [&](ExportOptions& o) { o.iproTail = freeBox; }, true, "tampered"},
        {"a container other than sinf after the later signing in ipro", true, [&](ExportOptions& o) { o.iproTail = MakeBox("schi", freeBox); },
         true, "tampered"},
        {"a box in meta after ipro", true, [&](ExportOptions& o) { o.metaTail = freeBox; }, true, "tampered"},
        {"a box after schi in the first sinf, nothing after it", false, [&](ExportOptions& o) { o.afterFirstSchi = freeBox; }, true, "tampered"},
        {"a box after schi in the first sinf, then the later signing", true, [&](ExportOptions& o) { o.afterFirstSchi = freeBox; }, true,
         "tampered"},
        {"a box after meta, at the end of the file", true, [&](ExportOptions& o) { o.forgedTail = forgedPoint; }, true, "tampered"},
        {"a box after meta of a file signed to its end", false, [&](ExportOptions& o) { o.forgedTail = forgedPoint; }, false, "tampered"},
        {"a further whole signing", false, [&](ExportOptions& o) { o.iproTail = laterSigning; }, true, "verified"},
        {"a further whole signing after the later one", true, [&](ExportOptions& o) { o.iproTail = laterSigning; }, true, "verified"},
    };
    for (const Case& c : cases)
    {
        ExportOptions options = Options(c.resigned);
        c.change(options);
        ExportResult result;
        const auto   path = Export("after-range.mp4", options, *device, &result);
        EXPECT_EQ(result.layout.signedEnd < result.layout.metaOffset + result.layout.metaSize, c.signedRange) << c.what;
        EXPECT_EQ(Verdict(path), c.verdict) << c.what;
    }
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

TEST_F(Verification, FileShortenedBeforeItsMetaBoxIsNotSigned)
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

// The file is parsed and hashed through one open file and must be the same file, unchanged,
// when the hash is done. Where the player plays the file by its path, the path must still name
// it; where the player plays the open file itself, what happens at the path does not matter.
TEST_F(Verification, FileChangedBetweenParseAndHashIsTampered)
{
    struct Case
    {
        const char*                                                  what;
        std::function<void(const std::string&, const ExportResult&)> change;
        const char*                                                  message;
        bool                                                         atThePathOnly = false;
    };
    const Case cases[] = {
        {"shortened", [](const std::string& path, const ExportResult& r) { std::filesystem::resize_file(path, r.layout.metaOffset - 10); },
         "Failed to read data"},
        {"replaced at its path by an identical copy",
         [](const std::string& path, const ExportResult&) {
             std::filesystem::copy_file(path, path + ".copy");
             std::filesystem::rename(path + ".copy", path);
         },
         "The file changed while it was being verified", true},
        {"given another modification time",
         [](const std::string& path, const ExportResult&) {
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
         },
         "The file changed while it was being verified"},
    };
    for (bool resigned : {false, true})
        for (bool playedByPath : {true, false})
            for (const Case& c : cases)
            {
                SCOPED_TRACE(testing::Message() << c.what << (resigned ? ", signed again" : "") << (playedByPath ? ", played by path" : ""));
                ExportResult result;
                const auto   path = Export("changing.mp4", Options(resigned), *device, &result);
                OFXParser::ParseAndVerifyOutputs outputs;
                outputs.parsed = [&](const ISOBMFF::File&) { c.change(path, result); };
                LogCapture log;
                const auto statuses = parseAndVerifyHere(
                    OFXParser::ExportFile::adopt(OFXParser::FileHandle::open(QString::fromStdString(path)),
                                                 playedByPath ? QString::fromStdString(path) : QString()),
                    RootPem(), outputs);
                if (c.atThePathOnly && !playedByPath)
                    EXPECT_EQ(statuses.last(), OFXParser::kVerified) << log.all().toStdString();
                else
                {
                    EXPECT_EQ(statuses.last(), OFXParser::kTampered);
                    EXPECT_TRUE(log.contains(c.message)) << log.all().toStdString();
                }
            }
}

// The path is swapped back and forth between a genuine export and a copy with another camera
// name while it is verified: whatever a run parses is what it hashes, so the altered camera name
// never comes with a verified verdict.
TEST_F(Verification, SwappingTheFileWhileItIsVerifiedNeverVerifiesTheAlteredContent)
{
    ExportResult result;
    const auto   genuine = Export("genuine.mp4", Options(), *device, &result);
    Bytes        bytes   = TestSupport::ReadFile(genuine);
    const auto   suep    = bytes.begin() + std::ptrdiff_t(result.suep.offset);
    const auto   name    = std::search(suep, suep + std::ptrdiff_t(result.suep.size), std::begin("Porch"), std::end("Porch") - 1);
    ASSERT_NE(name, suep + std::ptrdiff_t(result.suep.size));
    std::copy_n("Patio", 5, name);
    const std::string altered = dir->File("altered.mp4");
    TestSupport::WriteFile(altered, bytes);
    ASSERT_EQ(Verdict(altered), "tampered");

    const std::string path = dir->File("swapped.mp4");
    std::filesystem::create_symlink(genuine, path);
    std::atomic<bool> swapping{true};
    std::thread       swapper([&] {
        for (bool toAltered = true; swapping; toAltered = !toAltered)
        {
            std::filesystem::create_symlink(toAltered ? altered : genuine, path + ".next");
            std::filesystem::rename(path + ".next", path);
        }
    });

    // A run verifies only when it opened the genuine export and the path still names it at the
    // end: about one run in four, one in ten at the worst seen under load. Only a verified run can
    // show the altered name, so the runs go on until a set number of them have verified, however
    // the swaps happen to fall; the bound ends the test when runs no longer verify at all.
    constexpr int kVerifiedRuns = 100, kMaxRuns = 5000;
    int           verified = 0, run = 0;
    for (; run < kMaxRuns && verified < kVerifiedRuns; ++run)
    {
        QString                          camera;
        OFXParser::ParseAndVerifyOutputs outputs;
        outputs.description = [&](const OFXParser::OnvifMetaData& description, const OFXParser::VideoData&) {
            camera = description.channels.value(0).name;
        };
        if (parseAndVerifyHere(QString::fromStdString(path), RootPem(), outputs).last() != OFXParser::kVerified)
            continue;
        ++verified;
        EXPECT_EQ(camera, "Porch") << "run " << run;
    }
    swapping = false;
    swapper.join();
    RecordProperty("runs", run);
    EXPECT_EQ(verified, kVerifiedRuns) << "only " << verified << " of " << run << " runs verified the genuine export";
}

// A named pipe without a writer, a device and a folder end as not signed at once; none of them
// holds the task (and a cancel that waits for it) for ever.
TEST_F(Verification, SpecialFilesAreNotSigned)
{
    const std::string pipe = dir->File("pipe.mp4");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero"), dir->Path().string()})
    {
        ParseRun               run;
        OFXParser::VideoParser parser(RootPem());
        record(parser, run);
        parser.parse(QString::fromStdString(path));
        // Generous: only a task that waits for a writer takes this long.
        if (!waitForVerdict(run, 10000))
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // releases a waiting reader
        EXPECT_EQ(run.events, (QStringList{"parsing", "not signed"})) << path << ": " << run.events.join(", ").toStdString();
    }
    std::filesystem::remove(pipe);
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
    ExportOptions options    = Options();
    options.certificateFirst = true;
    ExportResult result;
    const auto   path = Export("sibo-last.mp4", options, *device, &result);
    const SignatureLayout& layout = result.layout;
    ASSERT_EQ(result.signatureBytes.End(), result.meta.End());
    ASSERT_GE(layout.siboOffset + 8 + int64_t(device->SignatureLength()), layout.metaOffset + layout.metaSize);  // beyond the chunk bound
    EXPECT_EQ(Verdict(path), "verified");
}
