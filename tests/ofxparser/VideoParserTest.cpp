/*
 * Tests how OFXParser::VideoParser runs, replaces and cancels its background parse tasks, using
 * two signed exports that the suite builds once from the same movie. The two exports differ only
 * in their device and reference point, so any event can be traced to the file it came from. Each
 * test records the parser's events into a ParseRun and then drives the Qt event loop by hand, so
 * queued results arrive only when the test lets them. Waiting on the global thread pool first lets
 * a task finish while its results are still undelivered.
 */
#include "FileHandle.hpp"
#include "MediaFiles.hpp"
#include "ParseRun.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace SecuredExport;

namespace
{
    // The bytes that this process has read so far, as the kernel counts them.
    uint64_t bytesReadByThisProcess()
    {
        // Each line of /proc/self/io is a key such as "rchar:" followed by a number, so reading
        // pairs of words walks the lines; rchar counts every byte handed to read calls, including
        // bytes served from the page cache.
        std::ifstream io("/proc/self/io");
        std::string   key;
        uint64_t      value = 0;
        while (io >> key >> value)
            if (key == "rchar:")
                return value;
        // Reached when the file is absent or has no rchar line, which makes any growth read as
        // zero.
        return 0;
    }
}

// The front's task life cycle: empty paths, cancellation, and results of superseded tasks.
class VideoParserTask : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir  = new TestSupport::TempDir;
        root = new CertificateAuthority(2048);
        // The same options object is reused for both exports, so the second export changes only
        // the device and the reference point.
        ExportOptions options;
        options.description     = DeviceDescription::ForDevice("DEV1");
        options.referencePoints = {{1704067200000, 0}};
        const std::string movie = TestSupport::MakeVideo(dir->File("movie.mp4"));
        first  = QString::fromStdString(dir->File("first.mp4"));
        second = QString::fromStdString(dir->File("second.mp4"));
        // Each export is signed by a certificate issued for its own device, so the verdict depends
        // on the device text matching that certificate.
        WriteSecuredExport(movie, first.toStdString(), root->Issue({"DEV1"}), options);
        options.description     = DeviceDescription::ForDevice("DEV2");
        options.referencePoints = {{1704153600000, 0}};
        WriteSecuredExport(movie, second.toStdString(), root->Issue({"DEV2"}), options);
    }

    static void TearDownTestSuite()
    {
        delete root;
        delete dir;
    }

    // Each parser is given the suite's root certificate, which lets it accept the certificates
    // that root issued.
    static QByteArray RootPem() { return QByteArray::fromStdString(root->CertificatePem()); }

    // These are shared by every test in the suite, created once in SetUpTestSuite and freed in
    // TearDownTestSuite.
    static inline TestSupport::TempDir* dir  = nullptr;
    static inline CertificateAuthority* root = nullptr;
    static inline QString               first;
    static inline QString               second;
};

TEST_F(VideoParserTask, CancelBeforeAnyParseReturnsAtOnce)
{
    OFXParser::VideoParser parser(RootPem());
    parser.cancel();
    SUCCEED();
}

TEST_F(VideoParserTask, EmptyPathEndsTheRunningTaskAndReportsNotSigned)
{
    OFXParser::VideoParser parser(RootPem());
    ParseRun               run;
    record(parser, run);
    parser.parse(first);
    // An empty path replaces the task for the first file, so everything the first task queued must
    // be dropped.
    parser.parse(QString());
    // Lets the first task run to its end before any of its queued results are delivered.
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // Nothing of the first file may stand beside the empty source.
    EXPECT_EQ(run.events.last(), "not signed");
    EXPECT_FALSE(run.events.contains("verified"));
    EXPECT_FALSE(run.events.contains("timeline"));
}

TEST_F(VideoParserTask, ResultsOfASupersededTaskNeverArrive)
{
    OFXParser::VideoParser parser(RootPem());
    ParseRun               run;
    record(parser, run);

    // The first task runs to its end while this thread delivers nothing, so all its results
    // are waiting in the queue when the second file is opened.
    parser.parse(first);
    // The first task finishes here while no events are processed, so all of its results are still
    // queued.
    QThreadPool::globalInstance()->waitForDone();
    parser.parse(second);
    ASSERT_TRUE(waitForVerdict(run));

    // Exactly one run of events, and the device and segment checks show it is the second file's
    // run.
    EXPECT_EQ(run.events, (QStringList{"parsing", "timeline", "in progress", "description", "verified"}));
    EXPECT_TRUE(run.description.device.startsWith("DEV2 "));
    ASSERT_EQ(run.timeline.segments.size(), 1);
    // This equals the reference point written into the second export, so the timeline came from
    // that file.
    EXPECT_EQ(run.timeline.segments[0].utcStart, 1704153600000u);
}

// A file that the caller opened is read through a duplicate taken at once: the caller may close
// its own descriptor, and another file that takes the path afterwards changes nothing.
TEST_F(VideoParserTask, AnOpenedFileIsVerifiedWhateverBecomesOfTheCallersDescriptorAndThePath)
{
    const std::string path = dir->File("opened.mp4");
    std::filesystem::copy_file(first.toStdString(), path, std::filesystem::copy_options::overwrite_existing);
    OFXParser::VideoParser parser(RootPem());
    ParseRun               run;
    record(parser, run);
    {
        const OFXParser::FileHandle opened = OFXParser::FileHandle::open(QString::fromStdString(path));
        ASSERT_TRUE(opened.isOpen());
        // The handle is destroyed at the end of this block, closing the caller's descriptor while
        // the task may still be reading.
        parser.parse(QString::fromStdString(path), opened.descriptor(), false);
    }
    std::filesystem::copy_file(second.toStdString(), path + ".next");
    // The rename puts the second export under the same path, so a reader that reopened the path
    // would report DEV2.
    std::filesystem::rename(path + ".next", path);
    ASSERT_TRUE(waitForVerdict(run));

    EXPECT_EQ(run.events, (QStringList{"parsing", "timeline", "in progress", "description", "verified"}));
    // DEV1 shows that the file behind the duplicated descriptor was read, not whatever the path
    // names now.
    EXPECT_TRUE(run.description.device.startsWith("DEV1 ")) << run.description.device.toStdString();
}

TEST_F(VideoParserTask, NothingArrivesAfterCancel)
{
    OFXParser::VideoParser parser(RootPem());
    ParseRun               run;
    record(parser, run);
    parser.parse(first);
    // Cancelling straight after parse must also drop the "parsing" event that was already queued.
    parser.cancel();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(run.events.isEmpty()) << run.events.join(", ").toStdString();
}

TEST_F(VideoParserTask, DestroyingTheFrontWhileATaskRunsIsSafe)
{
    {
        OFXParser::VideoParser parser(RootPem());
        parser.parse(first);
    }
    // The task may still run after its front is gone; the test passes if finishing it and
    // delivering its events does not crash.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST_F(VideoParserTask, DeviceIdentifierIsTheTextBeforeTheFirstSpace)
{
    ExportOptions options;
    options.referencePoints = {{1704067200000, 0}};
    const std::string movie = dir->File("movie.mp4");
    struct Case
    {
        std::string device;
        std::string commonName;
        const char* verdict;
    };
    const Case cases[] = {
        {"DEV3 Vemo camera", "DEV3", "verified"},
        {"DEV3", "DEV3", "verified"},
        {"DEV3  two spaces", "DEV3", "verified"},
        {" DEV3 leading space", "DEV3", "tampered"},
    };
    for (const Case& c : cases)
    {
        options.description        = DeviceDescription::ForDevice("x");
        options.description.device = c.device;
        // Every case writes to the same path, replacing the previous case's export.
        const std::string path     = dir->File("id.mp4");
        WriteSecuredExport(movie, path, root->Issue({c.commonName}), options);
        EXPECT_EQ(statusName(parseAndWait(QString::fromStdString(path), RootPem()).last).toStdString(), c.verdict) << c.device;
    }
}

TEST_F(VideoParserTask, CancellingWhileHashingEndsTheTaskWithoutAVerdict)
{
    // The export behind a hole of 16 GiB, which the parse passes over and the hash reads.
    const std::string  path      = dir->File("behind-a-hole.mp4");
    constexpr uint64_t holeBytes = uint64_t(16) << 30;
    {
        std::ofstream out(path, std::ios::binary);
        // An ISO media box of type "free" whose size field of 1 means a 64-bit size follows in
        // bytes 8 to 15; as holeBytes is 4 << 32, only byte 11 is nonzero, and the box spans the
        // whole hole.
        const char    header[16] = {0, 0, 0, 1, 'f', 'r', 'e', 'e', 0, 0, 0, char(holeBytes >> 32), 0, 0, 0, 0};
        out.write(header, sizeof header);
    }
    // Extending the file leaves zeros between the header and the export appended after it.
    std::filesystem::resize_file(path, holeBytes);
    {
        std::ifstream in(first.toStdString(), std::ios::binary);
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << in.rdbuf();
    }

    LogCapture             log;
    OFXParser::VideoParser parser(RootPem());
    ParseRun               run;
    record(parser, run);
    const uint64_t before = bytesReadByThisProcess();
    parser.parse(QString::fromStdString(path));
    // The parse reads a few kilobytes: this much means the hash is under way.
    constexpr uint64_t hashing = 64 << 20;
    QElapsedTimer      timer;
    timer.start();
    // Waits at most 60 s for the hash to read that much, delivering events in steps of 5 ms
    // meanwhile.
    while (bytesReadByThisProcess() - before < hashing && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(bytesReadByThisProcess() - before, hashing);

    parser.cancel();
    // Measured right after cancel returns, so it bounds what had been read by then.
    const uint64_t read = bytesReadByThisProcess() - before;
    const int      seen = run.events.size();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    // Half the hole is 8 GiB, so passing shows the read stopped far before the export at the end.
    EXPECT_LT(read, holeBytes / 2);  // the hash stopped long before the end of the file
    // Events delivered after cancel would raise the count beyond what had arrived before it.
    EXPECT_EQ(run.events.size(), seen) << run.events.join(", ").toStdString();
    for (const char* verdict : {"verified", "tampered", "not signed", "canceled"})
        EXPECT_FALSE(run.events.contains(verdict)) << verdict;
    EXPECT_TRUE(log.contains("verify operation canceled")) << log.all().toStdString();
    EXPECT_FALSE(log.contains("Validation result"));
}
