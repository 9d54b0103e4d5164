#include "MediaFiles.hpp"
#include "ParseRun.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace SecuredExport;

// The front's task life cycle: empty paths, cancellation, and results of superseded tasks.
class VideoParserTask : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir  = new TestSupport::TempDir;
        root = new CertificateAuthority(2048);
        ExportOptions options;
        options.description     = DeviceDescription::ForDevice("DEV1");
        options.referencePoints = {{1704067200000, 0}};
        const std::string movie = TestSupport::MakeVideo(dir->File("movie.mp4"));
        first  = QString::fromStdString(dir->File("first.mp4"));
        second = QString::fromStdString(dir->File("second.mp4"));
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

    static QByteArray RootPem() { return QByteArray::fromStdString(root->CertificatePem()); }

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
    parser.parse(QString());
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
    QThreadPool::globalInstance()->waitForDone();
    parser.parse(second);
    ASSERT_TRUE(waitForVerdict(run));

    EXPECT_EQ(run.events, (QStringList{"parsing", "timeline", "in progress", "description", "verified"}));
    EXPECT_TRUE(run.description.device.startsWith("DEV2 "));
    ASSERT_EQ(run.timeline.segments.size(), 1);
    EXPECT_EQ(run.timeline.segments[0].utcStart, 1704153600000u);
}

TEST_F(VideoParserTask, NothingArrivesAfterCancel)
{
    OFXParser::VideoParser parser(RootPem());
    ParseRun               run;
    record(parser, run);
    parser.parse(first);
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
        const std::string path     = dir->File("id.mp4");
        WriteSecuredExport(movie, path, root->Issue({c.commonName}), options);
        EXPECT_EQ(statusName(parseAndWait(QString::fromStdString(path), RootPem()).last).toStdString(), c.verdict) << c.device;
    }
}
