#include "Patience.hpp"
#include "Printers.hpp"
#include "Probes.hpp"
#include "TestMedia.hpp"
#include "ThumbnailController.hpp"
#include "WorkerThreads.hpp"

#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using SecuredPlayer::ThumbnailController;
using SecuredPlayer::ThumbnailControllerProbe;

namespace
{
    // Hands the controller an answer as the worker would.
    void answer(ThumbnailController& controller, qulonglong ts, quint64 request, QImage image = QImage(8, 8, QImage::Format_RGB32))
    {
        QMetaObject::invokeMethod(&controller, "updateThumbnail", Q_ARG(QImage, image), Q_ARG(qulonglong, ts), Q_ARG(quint64, request));
    }

    // Runs `call` on the worker's own thread and returns its result.
    template <typename Call>
    auto onWorker(ThumbnailController& controller, Call call)
    {
        SecuredPlayer::ThumbnailWorker* worker = ThumbnailControllerProbe::worker(controller);
        decltype(call(worker))          result{};
        QMetaObject::invokeMethod(worker, [&] { result = call(worker); }, Qt::BlockingQueuedConnection);
        return result;
    }

    bool hasPlayer(ThumbnailController& controller)
    {
        return onWorker(controller, [](SecuredPlayer::ThumbnailWorker* worker) { return worker->hasPlayer(); });
    }

    QSize previewBox(ThumbnailController& controller, QSize video)
    {
        QMetaObject::invokeMethod(&controller, "setPreviewSize", Q_ARG(QSize, video));
        return controller.previewSize();
    }

    // Controllers whose worker threads have ended by the end of the test.
    class ThumbnailControllerTest : public testing::Test
    {
    protected:
        void TearDown() override { EXPECT_TRUE(workers.ended()); }

        PlayerTest::WorkerThreads workers;
    };
}

TEST_F(ThumbnailControllerTest, StartsWithoutAPicture)
{
    ThumbnailController controller("thumbnail");
    workers.follow(&controller);
    EXPECT_EQ(controller.preview(), "");
    EXPECT_EQ(controller.previewMediaTs(), 0);
    EXPECT_EQ(controller.previewSize(), QSize(-1, -1));
    EXPECT_TRUE(controller.requestImage("thumbnail-0", nullptr, {}).isNull());
    EXPECT_EQ(controller.providerId(), "thumbnail");
}

TEST_F(ThumbnailControllerTest, FitsThePreviewBox)
{
    ThumbnailController controller("thumbnail");
    workers.follow(&controller);
    EXPECT_EQ(previewBox(controller, {640, 480}), QSize(106, 80));
    EXPECT_EQ(previewBox(controller, {100, 400}), QSize(80, 80));
    EXPECT_EQ(previewBox(controller, {1920, 1080}), QSize(120, 80));
    QSignalSpy sizes(&controller, &ThumbnailController::previewSizeChanged);
    previewBox(controller, {1920, 1080});
    EXPECT_EQ(sizes.count(), 0);
}

TEST_F(ThumbnailControllerTest, AnnouncesANewPositionOnly)
{
    ThumbnailController controller("thumbnail");
    workers.follow(&controller);
    controller.generateThumbnail(1500);  // request 1
    QSignalSpy previews(&controller, &ThumbnailController::previewChanged);
    answer(controller, 1500, 1);
    answer(controller, 1500, 1);
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(controller.preview(), "image://thumbnail/thumbnail-1500");
    EXPECT_FALSE(controller.requestImage("thumbnail-99", nullptr, {}).isNull());

    controller.resetSource();
    EXPECT_EQ(controller.preview(), "");
    EXPECT_TRUE(controller.requestImage("thumbnail-1500", nullptr, {}).isNull());
    EXPECT_EQ(controller.previewMediaTs(), 1500);
    answer(controller, 1500, 1);
    EXPECT_EQ(previews.count(), 3);
}

TEST_F(ThumbnailControllerTest, DropsAnswersToOlderRequests)
{
    ThumbnailController controller("thumbnail");
    workers.follow(&controller);
    controller.generateThumbnail(1000);  // request 1
    controller.generateThumbnail(2000);  // request 2
    answer(controller, 1000, 1);
    EXPECT_EQ(controller.preview(), "");
    answer(controller, 2000, 2);
    EXPECT_EQ(controller.preview(), "image://thumbnail/thumbnail-2000");
}

TEST_F(ThumbnailControllerTest, DecodesTheRequestedFrameOnItsWorker)
{
    ThumbnailController controller("thumbnail");
    workers.follow(&controller);
    controller.setSource(QUrl::fromLocalFile(PlayerTest::media().thumbnails));
    controller.generateThumbnail(4000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.preview().isEmpty(); }, PlayerTest::kPatienceMs));
    EXPECT_EQ(controller.preview(), "image://thumbnail/thumbnail-4000");
    const QImage image = controller.requestImage("thumbnail-4000", nullptr, {});
    EXPECT_EQ(image.size(), QSize(106, 80));
    EXPECT_EQ(controller.previewSize(), QSize(106, 80));

    // Hovering across the timeline: many requests in a row end with the last one's frame.
    for (int ms = 100; ms <= 9100; ms += 1000)
        controller.generateThumbnail(ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.preview() == "image://thumbnail/thumbnail-9100"; }, PlayerTest::kPatienceMs)) << controller.preview().toStdString();
}

// The worker decodes the player's open file by its name, and may first open it long after the
// player has let that file go: the controller keeps a hold of its own on it.
TEST_F(ThumbnailControllerTest, DecodesThePlayersOpenFileAfterThePlayerLetItGo)
{
    ThumbnailController controller("thumbnail");
    workers.follow(&controller);
    {
        const SecuredPlayer::PlaybackFile played = SecuredPlayer::PlaybackFile::open(PlayerTest::media().thumbnails);
        ASSERT_TRUE(played.isBoundToOpenFile());
        controller.setSource(played.url());
    }
    controller.generateThumbnail(4000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.preview() == "image://thumbnail/thumbnail-4000"; }, PlayerTest::kPatienceMs));
}

// A decoding pipeline holds tens of megabytes: none exists until the first hover asks for a
// frame, and it goes when the file changes or after a while without requests.
TEST(ThumbnailController, DecodesOnlyBetweenTheFirstRequestAndAnIdleWhile)
{
    ThumbnailController controller("thumbnail");
    const QUrl          file = QUrl::fromLocalFile(PlayerTest::media().thumbnails);
    controller.setSource(file);
    EXPECT_FALSE(hasPlayer(controller));

    controller.generateThumbnail(2000);
    EXPECT_TRUE(hasPlayer(controller));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.preview() == "image://thumbnail/thumbnail-2000"; }, 10000));

    controller.setSource(file);  // a new file: the old pipeline goes at once
    EXPECT_FALSE(hasPlayer(controller));

    onWorker(controller, [](SecuredPlayer::ThumbnailWorker* worker) {
        worker->setIdleReleaseInterval(300);
        return true;
    });
    controller.generateThumbnail(6000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.preview() == "image://thumbnail/thumbnail-6000"; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasPlayer(controller); }, 5000));

    // The next hover makes it again.
    controller.generateThumbnail(3000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.preview() == "image://thumbnail/thumbnail-3000"; }, 10000));
}

TEST(ThumbnailController, WithoutAFileNoPipelineIsMade)
{
    ThumbnailController controller("thumbnail");
    controller.generateThumbnail(1000);
    EXPECT_FALSE(hasPlayer(controller));
    EXPECT_EQ(controller.preview(), "");
}

TEST(ThumbnailController, TearingDownEndsTheWorker)
{
    QPointer<QObject> worker;
    {
        ThumbnailController controller("thumbnail");
        worker = ThumbnailControllerProbe::worker(controller);
        controller.setSource(QUrl::fromLocalFile(PlayerTest::media().thumbnails));
        controller.generateThumbnail(5000);
    }
    // A worker still decoding is left to end on its own; it goes once it has.
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isNull(); }, PlayerTest::kPatienceMs));
}

// A decoder that hangs must not freeze the window: the teardown returns soon while the worker is
// still busy, and the thread and its worker go once the decoder returns. The file the worker may
// still open stays held until then, and no longer.
TEST(ThumbnailController, AHungWorkerDoesNotHoldUpTheTeardown)
{
    const QString path = PlayerTest::mediaFolder() + QStringLiteral("/held-for-a-hung-worker.mp4");
    PlayerTest::replaceWithACopy(path, PlayerTest::media().thumbnails);
    // The teardown gives the thread a second to end before it leaves it: five times that, and
    // still a twelfth of the hang.
    constexpr qint64 kTeardownBoundMs = 5000;
    QPointer<QObject> worker;
    QPointer<QThread> thread;
    // The hung decoder returns when released, or after the test's patience: a teardown that
    // waited for it would return only then, with the worker gone.
    const auto started  = std::make_shared<QSemaphore>();
    const auto released = std::make_shared<QSemaphore>();
    const auto hung     = std::make_shared<std::atomic_bool>(false);
    {
        auto controller = std::make_unique<ThumbnailController>("thumbnail");
        worker          = ThumbnailControllerProbe::worker(*controller);
        thread          = ThumbnailControllerProbe::thread(*controller);
        {
            const SecuredPlayer::PlaybackFile opened = SecuredPlayer::PlaybackFile::open(path);
            controller->setSource(opened.url());
        }
        QMetaObject::invokeMethod(
            worker,
            [started, released, hung] {
                *hung = true;
                started->release();
                released->tryAcquire(1, PlayerTest::kPatienceMs);
                *hung = false;
            },
            Qt::QueuedConnection);
        ASSERT_TRUE(started->tryAcquire(1, PlayerTest::kPatienceMs));
        QElapsedTimer teardown;
        teardown.start();
        controller.reset();
        EXPECT_LT(teardown.elapsed(), kTeardownBoundMs) << "the teardown held the window while the worker hung";
    }
    EXPECT_TRUE(*hung) << "the teardown waited for the hung worker";
    EXPECT_TRUE(PlayerTest::processHolds(path)) << "the file was let go while the worker may still open it";
    released->release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull() && worker.isNull(); }, PlayerTest::kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !PlayerTest::processHolds(path); }, PlayerTest::kPatienceMs));
}
