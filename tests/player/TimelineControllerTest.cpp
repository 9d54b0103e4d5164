#include "ControllerFixture.hpp"
#include "LogCapture.hpp"
#include "MediaFiles.hpp"
#include "Patience.hpp"
#include "Printers.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"
#include "TestMedia.hpp"
#include "TimeFormats.hpp"
#include "TimelineController.hpp"
#include "WorkerThreads.hpp"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using SecuredPlayer::TimelineController;
using SecuredPlayer::TimelineSpan;
using Interval = SecuredPlayer::TimelineIndex::Interval;

namespace
{
    // A = [1000000, 1060000) at media 0 to 60000, B = [1100000, 1160000) at media 60000 to 120000.
    const TimelineSegment kA{1000000, 0, 60000, 1060000};
    const TimelineSegment kB{1100000, 60000, 120000, 1160000};

    OFXParser::TimelineData timeline(QList<TimelineSegment> segments, QMap<uint64_t, int> offsets = {})
    {
        return {std::move(segments), std::move(offsets)};
    }

    // The media position that a seek to a wall-clock time asks for.
    qulonglong seekTarget(TimelineController& controller, qlonglong utcMs)
    {
        QSignalSpy seeks(&controller, &TimelineController::requestSeek);
        controller.seekTo(utcMs);
        return seeks.isEmpty() ? ~0ULL : seeks.first().first().toULongLong();
    }

    class TimelineControllerTest : public testing::Test
    {
    protected:
        void SetUp() override { controller.onVideoTimeline(timeline({kA, kB})); }

        TimelineController controller;
    };
}

TEST(TimelineControllerStart, HasOneDayAndNoTimeline)
{
    TimelineController controller;
    EXPECT_EQ(controller.range(), QSizeF(0, 86400000));
    EXPECT_EQ(controller.zoom(), 1.0);
    EXPECT_EQ(controller.filterMask(), 2);
    EXPECT_EQ(controller.thumbnailController(), nullptr);
    EXPECT_EQ(controller.timeStringByMediaTS(0), "");
    EXPECT_EQ(controller.zoneAt(5), QTimeZone::utc());
    EXPECT_TRUE(controller.eventsInRange(Interval(0, 1 << 30), 2).empty());

    QSignalSpy seeks(&controller, &TimelineController::requestSeek);
    controller.jumpNext();
    controller.jumpPrev(false);
    controller.requestPreview(5);
    EXPECT_EQ(seeks.count(), 0);
}

TEST(TimelineControllerLoad, TakesOverTheRecording)
{
    TimelineController controller;
    QSignalSpy         ready(&controller, &TimelineController::timelineReady);
    QSignalSpy         zooms(&controller, &TimelineController::zoomChanged);
    controller.onVideoTimeline(timeline({kA, kB}));

    EXPECT_EQ(controller.range(), QSizeF(1000000, 1160000));
    EXPECT_DOUBLE_EQ(controller.zoom(), 486);
    EXPECT_EQ(zooms.count(), 1);
    EXPECT_EQ(controller.timestamp(), 1000000);
    EXPECT_FALSE(controller.prevJumpEnabled());
    EXPECT_TRUE(controller.nextJumpEnabled());
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(controller.eventsInRange(Interval(0, 2000000), 2), (std::vector<TimelineSpan>{{1000000, 1060000, 1}, {1100000, 1160000, 1}}));
}

TEST_F(TimelineControllerTest, MapsWallClockToMediaTime)
{
    const std::pair<qlonglong, qulonglong> cases[] = {
        {1030000, 30000},  // inside A
        {1070000, 60000},  // the gap snaps forward to B's start
        {999999, 0},       // before the first segment: A's start
        {1160000, 0},      // after the end
        {-5, 0},           // negative times lie after every segment
        {1100001, 60001},
    };
    for (const auto& [utc, media] : cases)
        EXPECT_EQ(seekTarget(controller, utc), media) << utc;
}

TEST_F(TimelineControllerTest, FollowsThePlayPosition)
{
    QSignalSpy animate(&controller, &TimelineController::animateCursorChanged);
    QSignalSpy stamps(&controller, &TimelineController::timestampChanged);
    controller.onPositionChanged(90000);
    EXPECT_EQ(controller.timestamp(), 1130000);
    ASSERT_EQ(animate.count(), 2);
    EXPECT_FALSE(animate.at(0).first().toBool());
    EXPECT_TRUE(animate.at(1).first().toBool());
    EXPECT_TRUE(controller.prevJumpEnabled());
    EXPECT_TRUE(controller.nextJumpEnabled());

    // Within the same segment only the final true is emitted; a position no segment holds
    // changes nothing.
    controller.onPositionChanged(90000);
    EXPECT_EQ(animate.count(), 3);
    EXPECT_EQ(stamps.count(), 2);
    controller.onPositionChanged(120000);
    EXPECT_EQ(stamps.count(), 2);
    EXPECT_EQ(controller.timestamp(), 1130000);
}

TEST_F(TimelineControllerTest, JumpFlagsAreAnnouncedOnEveryUpdate)
{
    QSignalSpy prev(&controller, &TimelineController::prevJumpEnabledChanged);
    QSignalSpy next(&controller, &TimelineController::nextJumpEnabledChanged);
    controller.onPositionChanged(119999);  // B's last millisecond
    controller.onPositionChanged(119999);
    EXPECT_EQ(prev.count(), 2);
    EXPECT_EQ(next.count(), 2);
    EXPECT_TRUE(controller.prevJumpEnabled());
    EXPECT_FALSE(controller.nextJumpEnabled());
}

TEST_F(TimelineControllerTest, JumpsNextToStretchEnds)
{
    controller.onPositionChanged(30000);  // 1030000
    QSignalSpy seeks(&controller, &TimelineController::requestSeek);
    controller.jumpNext();
    controller.onPositionChanged(59999);  // A's last millisecond
    controller.jumpNext();
    controller.onPositionChanged(119999);  // B's last millisecond
    controller.jumpNext();
    ASSERT_EQ(seeks.count(), 2);
    EXPECT_EQ(seeks.at(0).first().toULongLong(), 59999u);
    EXPECT_EQ(seeks.at(1).first().toULongLong(), 60000u);
}

TEST_F(TimelineControllerTest, JumpsBackToStretchStarts)
{
    QSignalSpy seeks(&controller, &TimelineController::requestSeek);
    controller.onPositionChanged(90000);  // 1130000
    controller.jumpPrev(false);           // B's start, 1100000
    controller.jumpPrev(true);            // from 1099999, in the gap: A's last millisecond
    ASSERT_EQ(seeks.count(), 2);
    EXPECT_EQ(seeks.at(0).first().toULongLong(), 60000u);
    EXPECT_EQ(seeks.at(1).first().toULongLong(), 59999u);

    controller.onPositionChanged(0);  // exactly A's start
    controller.jumpPrev(false);
    EXPECT_EQ(seeks.at(2).first().toULongLong(), 0u);
}

TEST_F(TimelineControllerTest, ZoomsBetweenLevelsAboveTheFit)
{
    EXPECT_FALSE(controller.decreaseZoom());
    EXPECT_DOUBLE_EQ(controller.zoom(), 486);
    EXPECT_TRUE(controller.increaseZoom());
    EXPECT_DOUBLE_EQ(controller.zoom(), 1440);
    EXPECT_TRUE(controller.decreaseZoom());
    EXPECT_DOUBLE_EQ(controller.zoom(), 486);
    controller.toggleMaxZoom();
    EXPECT_DOUBLE_EQ(controller.zoom(), 28800);
    EXPECT_FALSE(controller.increaseZoom());
    controller.toggleMaxZoom();
    EXPECT_DOUBLE_EQ(controller.zoom(), 486);
}

TEST(TimelineControllerLoad, ALongRecordingZoomsOutToItsFit)
{
    TimelineController controller;
    const uint64_t     day = 86400000;
    controller.onVideoTimeline(timeline({{day, 0, 30 * day, 31 * day}}));
    EXPECT_DOUBLE_EQ(controller.zoom(), 0.03);
    EXPECT_TRUE(controller.increaseZoom());
    EXPECT_DOUBLE_EQ(controller.zoom(), 1);
}

TEST(TimelineControllerLoad, ASecondFileReplacesTheFirst)
{
    TimelineController controller;
    controller.onVideoTimeline(timeline({kA, kB}));
    controller.onVideoTimeline(timeline({{1050000, 0, 20000, 1070000}}));
    EXPECT_EQ(controller.eventsInRange(Interval(0, 2000000), 2), (std::vector<TimelineSpan>{{1050000, 1070000, 1}}));
    EXPECT_EQ(controller.range(), QSizeF(1050000, 1070000));
}

TEST_F(TimelineControllerTest, WritesTimesInTheRecordingsZone)
{
    controller.onVideoTimeline(timeline({kA, kB}, {{1050000, 3600}}));
    EXPECT_EQ(controller.zoneAt(1000000), QTimeZone(3600));  // the first entry covers earlier times
    EXPECT_EQ(controller.timeStringByUtcTime(0, "hh:mm"), "01:00");
    EXPECT_EQ(controller.timeStringByMediaTS(60000, "hh:mm:ss.zzz"), "01:18:20.000");
    EXPECT_EQ(controller.timeStringByMediaTS(120000), "");  // B's end is exclusive
}

// A timeline is read from a file. A segment that cannot be drawn (it ends before it starts, or
// lies beyond the year 9999) is dropped and logged; the others stay.
TEST(TimelineControllerLoad, DropsOnlySegmentsThatCannotBeDrawn)
{
    const TimelineSegment late{253402300800000ULL, 120000, 121000, 253402300801000ULL};
    const std::pair<const char*, TimelineSegment> bad[] = {
        {"it ends before it starts", {1200000, 120000, 180000, 1150000}},  // the wall clock ran backwards
        {"it ends before it starts", {1200000, 180000, 120000, 1260000}},  // the media time ran backwards
        {"it lies beyond the year 9999", late},
    };
    for (const auto& [reason, segment] : bad)
    {
        LogCapture         log;
        TimelineController controller;
        log.clear();
        controller.onVideoTimeline(timeline({kA, segment, kB}));
        EXPECT_EQ(controller.range(), QSizeF(1000000, 1160000)) << reason;
        EXPECT_EQ(controller.eventsInRange(Interval(0, std::numeric_limits<int64_t>::max()), 2),
                  (std::vector<TimelineSpan>{{1000000, 1060000, 1}, {1100000, 1160000, 1}}))
            << reason;
        EXPECT_DOUBLE_EQ(controller.zoom(), 486) << reason;
        const QStringList dropped = log.lines().filter(QStringLiteral("dropped"));
        ASSERT_EQ(dropped.size(), 1) << reason;
        EXPECT_TRUE(dropped.first().startsWith(QStringLiteral("Timeline segment 1 dropped, ") + reason)) << dropped.first().toStdString();
    }

    // With nothing left the previous file's timeline goes, as with an empty one.
    TimelineController controller;
    controller.onVideoTimeline(timeline({kA, kB}));
    controller.onPositionChanged(90000);
    controller.onVideoTimeline(timeline({late}));
    EXPECT_EQ(controller.range(), QSizeF(0, 86400000));
    EXPECT_EQ(controller.zoom(), 1.0);
    EXPECT_EQ(controller.timestamp(), 0);
    EXPECT_FALSE(controller.prevJumpEnabled() || controller.nextJumpEnabled());
    EXPECT_TRUE(controller.eventsInRange(Interval(0, std::numeric_limits<int64_t>::max()), 2).empty());
    EXPECT_EQ(seekTarget(controller, 1030000), 0u);
}

// Timelines that can be drawn are kept however they lie: out of order, overlapping, centuries
// apart. The recording reaches from the earliest start to the latest end, and its zoom stays
// finite and positive.
TEST(TimelineControllerLoad, KeepsStretchesInAnyOrder)
{
    const uint64_t year = 366ULL * 86400000;
    const struct
    {
        const char*            name;
        QList<TimelineSegment> segments;
        QSizeF                 range;
    } cases[] = {
        {"out of order", {{1100000, 0, 60000, 1160000}, {1000000, 60000, 120000, 1060000}}, {1000000, 1160000}},
        {"the later one inside the first", {{1000000, 0, 160000, 1160000}, {1100000, 160000, 170000, 1110000}}, {1000000, 1160000}},
        {"centuries apart", {{0, 0, 60000, 60000}, {year * 300, 60000, 120000, year * 300 + 60000}}, {0, double(year * 300 + 60000)}},
    };
    for (const auto& [name, segments, range] : cases)
    {
        TimelineController controller;
        controller.onVideoTimeline(timeline(segments));
        EXPECT_EQ(controller.range(), range) << name;
        EXPECT_DOUBLE_EQ(controller.zoom(), 86400000 / (range.height() - range.width()) * 0.9) << name;
        EXPECT_TRUE(std::isfinite(controller.zoom()) && controller.zoom() > 0) << name;
        EXPECT_FALSE(controller.eventsInRange(Interval(0, std::numeric_limits<int64_t>::max()), 2).empty()) << name;
    }
}

// Where the stretches lie out of order, a time in a gap still goes to the next recorded moment in
// wall-clock time, and the jumps follow the recording's order.
TEST(TimelineControllerLoad, MapsAndJumpsOverStretchesOutOfOrder)
{
    TimelineController controller;
    // Media 0 to 60000 at [1100000, 1160000), then media 60000 to 120000 at [1000000, 1060000).
    controller.onVideoTimeline(timeline({{1100000, 0, 60000, 1160000}, {1000000, 60000, 120000, 1060000}}));
    EXPECT_EQ(controller.timestamp(), 1100000);
    EXPECT_EQ(seekTarget(controller, 999000), 60000u);   // before both: the earlier in wall-clock time
    EXPECT_EQ(seekTarget(controller, 1070000), 0u);      // the gap: the stretch that follows it
    EXPECT_EQ(seekTarget(controller, 1030000), 90000u);
    EXPECT_EQ(seekTarget(controller, 1160000), 0u);      // after the end

    QSignalSpy seeks(&controller, &TimelineController::requestSeek);
    controller.onPositionChanged(59999);  // the first stretch's last millisecond
    EXPECT_TRUE(controller.nextJumpEnabled());
    controller.jumpNext();
    controller.onPositionChanged(60000);  // the second stretch's start
    EXPECT_EQ(controller.timestamp(), 1000000);
    EXPECT_TRUE(controller.prevJumpEnabled());
    controller.jumpPrev(false);
    ASSERT_EQ(seeks.count(), 2);
    EXPECT_EQ(seeks.at(0).first().toULongLong(), 60000u);
    EXPECT_EQ(seeks.at(1).first().toULongLong(), 59999u);
}

// A camera whose clock was set back by 5 s at media 6 s: the extraction gives a first stretch
// [U, U + 5 s) for media 0 to 6 s and a second one [U + 1 s, U + 7 s) for media 6 to 12 s.
TEST(TimelineControllerLoad, AClockSetBackOverlapsItsStretches)
{
    const uint64_t        u = 1704067200000ULL;
    const TimelineSegment first{u, 0, 6000, u + 5000};
    const TimelineSegment second{u + 1000, 6000, 12000, u + 7000};
    TimelineController    controller;
    controller.onVideoTimeline(timeline({first, second}));
    EXPECT_EQ(controller.range(), QSizeF(double(u), double(u + 7000)));
    EXPECT_EQ(controller.eventsInRange(Interval(0, std::numeric_limits<int64_t>::max()), 2),
              (std::vector<TimelineSpan>{{int64_t(u), int64_t(u + 7000), 1}}));

    // Inside the overlap a wall-clock time maps into the stretch recorded first; times that only
    // the second holds map into it.
    EXPECT_EQ(seekTarget(controller, qlonglong(u + 3000)), 3600u);
    EXPECT_EQ(seekTarget(controller, qlonglong(u + 6000)), 11000u);

    // Playing the second stretch, the cursor shows its own wall-clock time, and the jumps stay in
    // it instead of falling into the first stretch at the same wall-clock time.
    QSignalSpy seeks(&controller, &TimelineController::requestSeek);
    controller.onPositionChanged(8000);
    EXPECT_EQ(controller.timestamp(), qlonglong(u + 3000));
    EXPECT_TRUE(controller.prevJumpEnabled() && controller.nextJumpEnabled());
    controller.jumpNext();
    controller.jumpPrev(false);
    controller.jumpPrev(true);  // a quick second press: the first stretch's last millisecond
    ASSERT_EQ(seeks.count(), 3);
    EXPECT_EQ(seeks.at(0).first().toULongLong(), 11999u);
    EXPECT_EQ(seeks.at(1).first().toULongLong(), 6000u);
    EXPECT_EQ(seeks.at(2).first().toULongLong(), 5999u);

    controller.onPositionChanged(5999);  // the first stretch's end lies after the second's start
    controller.jumpNext();
    EXPECT_EQ(seeks.at(3).first().toULongLong(), 6000u);
}

// Short recordings fill 90 % of the view like long ones; one instant shows at the closest zoom
// level.
TEST(TimelineControllerLoad, ShortRecordingsFitTheirNinetyPercent)
{
    const std::pair<uint64_t, double> cases[] = {{1000, 77760}, {100, 777600}, {1, 77760000}, {0, 28800}};
    for (const auto& [length, zoom] : cases)
    {
        TimelineController controller;
        controller.onVideoTimeline(timeline({{1000000, 0, length, 1000000 + length}}));
        EXPECT_DOUBLE_EQ(controller.zoom(), zoom) << length;
        // Nothing zooms closer or away from the fit.
        EXPECT_FALSE(controller.increaseZoom()) << length;
        EXPECT_FALSE(controller.decreaseZoom()) << length;
        controller.toggleMaxZoom();
        EXPECT_DOUBLE_EQ(controller.zoom(), zoom) << length;
    }
}

// The extraction makes empty stretches of real files: one reference point gives one, and so
// does a last reference point after a pause. Such timelines are kept, at a finite zoom.
TEST(TimelineControllerLoad, KeepsEmptyStretchesOfRealFiles)
{
    const std::pair<const char*, QList<TimelineSegment>> cases[] = {
        {"a single reference point", {{1000000, 0, 0, 1000000}}},
        {"a last point after a pause", {{1000000, 0, 3000, 1003000}, {1100000, 3000, 3000, 1100000}}},
    };
    for (const auto& [name, segments] : cases)
    {
        TimelineController controller;
        controller.onVideoTimeline(timeline(segments));
        EXPECT_EQ(controller.range(), QSizeF(double(segments.first().utcStart), double(segments.last().utcEnd))) << name;
        EXPECT_TRUE(std::isfinite(controller.zoom()) && controller.zoom() > 0) << name;
        EXPECT_LE(controller.zoom(), 28800.0) << name;
    }
}

TEST(TimelineControllerLoad, AnEmptyTimelineClearsThePreviousFile)
{
    TimelineController controller;
    controller.onVideoTimeline(timeline({kA, kB}, {{0, 7200}}));
    controller.onPositionChanged(90000);
    QSignalSpy zooms(&controller, &TimelineController::zoomChanged);
    QSignalSpy stamps(&controller, &TimelineController::timestampChanged);

    controller.onVideoTimeline(timeline({}));
    EXPECT_EQ(controller.range(), QSizeF(0, 86400000));
    EXPECT_EQ(controller.zoom(), 1.0);
    EXPECT_EQ(zooms.count(), 1);
    EXPECT_EQ(controller.timestamp(), 0);
    EXPECT_EQ(stamps.count(), 1);
    EXPECT_EQ(controller.zoneAt(1000000), QTimeZone::utc());
    EXPECT_EQ(controller.timeStringByMediaTS(30000), "");
    QSignalSpy seeks(&controller, &TimelineController::requestSeek);
    controller.jumpPrev(false);
    controller.jumpNext();
    EXPECT_EQ(seeks.count(), 0);
}

// A signed export made by the export tool whose camera clock was set back by 5 s in the middle:
// reference points every second of a 12-s recording, the wall clock 5 s behind from media 6 s on.
class SteppedClockExport : public PlayerTest::ControllerTest
{
protected:
    struct Made
    {
        TestSupport::TempDir folder;
        QByteArray           rootPem;
        QString              path;
    };

    static const Made& made()
    {
        static const std::unique_ptr<Made> file = [] {
            using namespace SecuredExport;
            auto                       m = std::make_unique<Made>();
            const CertificateAuthority root(2048);
            m->rootPem = QByteArray::fromStdString(root.CertificatePem());
            const std::string movie = TestSupport::MakeVideo(m->folder.File("source.mp4"), {"libx264", 320, 240, 12, false});
            ExportOptions     options;
            options.description = DeviceDescription::ForDevice(PlayerTest::kDeviceId, "Yard/Gate");
            for (uint64_t k = 0; k <= 12; ++k)
                options.referencePoints.push_back({u + k * 1000 - (k >= 6 ? 5000 : 0), k * 1000});
            options.zoneChanges = {{u, PlayerTest::kZoneOffsetSec}};
            WriteSecuredExport(movie, m->folder.File("stepped-clock.mp4"), root.Issue({std::string(PlayerTest::kDeviceId)}), options);
            m->path = QString::fromStdString(m->folder.File("stepped-clock.mp4"));
            return m;
        }();
        return *file;
    }

    SteppedClockExport() { controller = std::make_unique<SecuredPlayer::PlayerController>(made().rootPem); }

    static constexpr uint64_t u = PlayerTest::kRecordingStart;
};

TEST_F(SteppedClockExport, KeepsBothStretchesWithTheirJumpsAndTimes)
{
    open(made().path);
    EXPECT_EQ(controller->verificationStatus(), SecuredPlayer::VerificationStatusClass::Verified);
    TimelineController* timeline = controller->timelineController();
    EXPECT_EQ(timeline->range(), QSizeF(double(u), double(u + 7000)));
    EXPECT_EQ(timeline->eventsInRange(Interval(0, std::numeric_limits<int64_t>::max()), 2),
              (std::vector<TimelineSpan>{{int64_t(u), int64_t(u + 7000), 1}}));
    EXPECT_DOUBLE_EQ(timeline->zoom(), 86400000.0 / 7000 * 0.9);

    ASSERT_TRUE(PlayerTest::waitFor([this] { return controller->deviceInfoReady(); }));
    const QString suffix = SecuredPlayer::systemUsesTwelveHourClock() ? QStringLiteral(" AM") : QString();
    EXPECT_EQ(controller->getDeviceInfo().value("startingOn"), QStringLiteral("January 01, 01:00:00") + suffix);
    EXPECT_EQ(controller->getDeviceInfo().value("endingOn"), QStringLiteral("January 01, 01:00:07") + suffix);

    // The next jumps walk the real media through the first stretch's end, the second's start
    // (1 s after the first's in wall-clock time) and the second's end.
    attachOutputs();
    const std::pair<qint64, qint64> stops[] = {{5999, u + 4999}, {6000, u + 1000}, {11999, u + 6999}};
    for (const auto& [media, utc] : stops)
    {
        timeline->jumpNext();
        EXPECT_TRUE(PlayerTest::waitFor([&] { return mediaPlayer().position() == media; })) << media << " " << mediaPlayer().position();
        EXPECT_TRUE(PlayerTest::waitFor([&] { return std::abs(timeline->timestamp() - utc) <= 40; })) << utc - timeline->timestamp();
    }
}

// The thumbnail provider lives in the QML engine of the player controller's context. The
// providers' workers have ended by the end of the test.
class TimelineProvider : public testing::Test
{
protected:
    TimelineProvider() { QQmlEngine::setContextForObject(&owner, engine.rootContext()); }
    void TearDown() override { EXPECT_TRUE(workers.ended()); }

    QQmlEngine                engine;
    QObject                   owner;
    PlayerTest::WorkerThreads workers;
};

TEST_F(TimelineProvider, EachTimelineGetsAFreshProvider)
{
    auto*      controller = new TimelineController(&owner);
    workers.follow(*controller);
    QSignalSpy changes(controller, &TimelineController::thumbnailControllerChanged);
    controller->onVideoTimeline(timeline({kA, kB}));
    QPointer<SecuredPlayer::ThumbnailController> first = controller->thumbnailController();
    ASSERT_TRUE(first);
    EXPECT_EQ(engine.imageProvider("thumbnail"), first.data());
    EXPECT_EQ(changes.count(), 1);

    controller->onVideoTimeline(timeline({kA}));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(engine.imageProvider("thumbnail"), controller->thumbnailController());
    EXPECT_EQ(changes.count(), 2);

    // An empty timeline drops it, so no thumbnail of the earlier file can be asked for.
    controller->onVideoTimeline(timeline({}));
    EXPECT_EQ(controller->thumbnailController(), nullptr);
    EXPECT_EQ(engine.imageProvider("thumbnail"), nullptr);
    EXPECT_EQ(changes.count(), 3);

    controller->onVideoTimeline(timeline({kA}));
    QPointer<SecuredPlayer::ThumbnailController> last = controller->thumbnailController();
    delete controller;
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(engine.imageProvider("thumbnail"), nullptr);
}

TEST(TimelineProviderEngine, AnEngineThatGoesFirstTakesItsProviderAlong)
{
    PlayerTest::WorkerThreads workers;
    QObject                   owner;
    auto*                     controller = new TimelineController(&owner);
    workers.follow(*controller);
    {
        QQmlEngine engine;
        QQmlEngine::setContextForObject(&owner, engine.rootContext());
        controller->onVideoTimeline(timeline({kA}));
        ASSERT_NE(controller->thumbnailController(), nullptr);
    }
    EXPECT_EQ(controller->thumbnailController(), nullptr);
    controller->onVideoTimeline(timeline({kB}));  // no engine any more: works without thumbnails
    delete controller;
    EXPECT_TRUE(workers.ended());
}

TEST(TimelineProviderEngine, WorksWithoutThumbnailsOutsideQml)
{
    TimelineController controller;
    controller.onVideoTimeline(timeline({kA}));
    EXPECT_EQ(controller.thumbnailController(), nullptr);
    controller.requestPreview(1000000);
}

TEST_F(TimelineProvider, PreviewsTheFrameUnderThePointer)
{
    TimelineController controller(&owner);
    workers.follow(controller);
    controller.onSourceChanged(QUrl::fromLocalFile(PlayerTest::media().thumbnails));
    controller.onVideoTimeline(timeline({{1000000, 0, 10000, 1010000}}));
    ASSERT_NE(controller.thumbnailController(), nullptr);
    controller.requestPreview(1006000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.thumbnailController()->preview() == "image://thumbnail/thumbnail-6000"; }, PlayerTest::kPatienceMs));
    const QImage image = engine.imageProvider("thumbnail") ? controller.thumbnailController()->requestImage("thumbnail-6000", nullptr, {}) : QImage();
    EXPECT_FALSE(image.isNull());
}
