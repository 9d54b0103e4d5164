// What the player controller relies on of the media back end on this platform.
#include "Patience.hpp"
#include "TestMedia.hpp"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

TEST(MediaBackend, ReportsTheDurationAndNeverReloadsOnSeeks)
{
    QMediaPlayer player;
    QVideoSink   sink;
    player.setVideoSink(&sink);
    QList<QMediaPlayer::MediaStatus> statuses;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [&](QMediaPlayer::MediaStatus s) { statuses << s; });
    player.setSource(QUrl::fromLocalFile(PlayerTest::media().twoStretches));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.mediaStatus() == QMediaPlayer::LoadedMedia; }, PlayerTest::kPatienceMs));
    EXPECT_NEAR(player.duration(), 4000, 100);
    EXPECT_NEAR(player.metaData().value(QMediaMetaData::Duration).toLongLong(), 4000, 100);

    // Frames arrive on a streaming thread; the receiver counts them on this one.
    int frames = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &player, [&frames] { ++frames; });
    player.pause();
    statuses.clear();
    for (int i = 0; i < 12; ++i)
    {
        // The next seek only after the previous one's frame arrived.
        const int before = frames;
        player.setPosition((i * 700) % 3900);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames > before; }, PlayerTest::kPatienceMs)) << "no frame after seek " << i;
    }
    EXPECT_FALSE(statuses.contains(QMediaPlayer::LoadingMedia));
}
