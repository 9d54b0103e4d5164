#include "Patience.hpp"
#include "Printers.hpp"
#include "TestMedia.hpp"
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

// A timeline is read from a file: a crafted one must not leave the zoom infinite, negative or
// vanishing, and must not leave anything of the previous file in effect.
TEST(TimelineControllerLoad, IgnoresImplausibleTimelines)
{
    const uint64_t year = 366ULL * 86400000;
    const std::pair<const char*, QList<TimelineSegment>> bad[] = {
        {"not ascending", {kB, kA}},
        {"an inverted segment", {{2000000, 0, 60000, 1000000}}},
        {"centuries", {{0, 0, 60000, 60000}, {year * 300, 60000, 120000, year * 300 + 60000}}},
        {"beyond the year 9999", {{253402300800000ULL, 0, 1000, 253402300801000ULL}}},
        {"media running backwards", {{1000000, 60000, 0, 1060000}}},
    };
    for (const auto& [name, segments] : bad)
    {
        TimelineController controller;
        controller.onVideoTimeline(timeline({kA, kB}));
        controller.onPositionChanged(90000);
        controller.onVideoTimeline(timeline(segments));

        EXPECT_EQ(controller.range(), QSizeF(0, 86400000)) << name;
        EXPECT_EQ(controller.zoom(), 1.0) << name;
        EXPECT_EQ(controller.timestamp(), 0) << name;
        EXPECT_FALSE(controller.prevJumpEnabled()) << name;
        EXPECT_FALSE(controller.nextJumpEnabled()) << name;
        EXPECT_TRUE(controller.eventsInRange(Interval(0, std::numeric_limits<int64_t>::max()), 2).empty()) << name;
        EXPECT_EQ(seekTarget(controller, 1030000), 0u) << name;
        EXPECT_FALSE(controller.decreaseZoom()) << name;
        EXPECT_TRUE(std::isfinite(controller.zoom()) && controller.zoom() > 0) << name;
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
