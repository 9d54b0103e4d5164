// Three latencies the user feels, on a signed 1080p H.264 export (25 fps, a key frame every
// second): from opening the file to its first frame on screen, from a click on the timeline to the
// frame of that moment, and from a hover over the timeline to the thumbnail of that moment. The
// thumbnail must stay interactive: well under 200 ms.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_player_latency   (needs ffmpeg)

#include "MediaFiles.hpp"
#include "PlaybackFile.hpp"
#include "PlayerController.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"
#include "ThumbnailController.hpp"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

using namespace SecuredExport;

namespace
{
    constexpr int    kOpenings   = 5;
    constexpr int    kSeeks      = 30;
    constexpr int    kHovers     = 30;
    constexpr qint64 kMediaMs    = 20000;
    constexpr qint64 kStartUtcMs = 1704067200000;
    // A frame this close to the position asked for is the frame of that moment.
    constexpr qint64 kFrameToleranceMs = 100;
    constexpr double kGoalHoverMs = 200;

    struct Figures
    {
        double median = 0;
        double worst  = 0;
    };

    Figures figures(std::vector<double> samples)
    {
        std::sort(samples.begin(), samples.end());
        return samples.empty() ? Figures{} : Figures{samples[samples.size() / 2], samples.back()};
    }

    std::string makeExport(const TestSupport::TempDir& dir, QByteArray& rootPem)
    {
        const std::string movie = TestSupport::MakeVideo(dir.File("movie.mp4"), {"libx264", 1920, 1080, kMediaMs / 1000.0, true});
        const CertificateAuthority root(2048);
        rootPem = QByteArray::fromStdString(root.CertificatePem());
        ExportOptions options;
        options.description     = DeviceDescription::ForDevice("VMC4030A1B2C3");
        options.referencePoints = {{kStartUtcMs, 0}, {kStartUtcMs + kMediaMs, uint64_t(kMediaMs)}};
        const std::string path  = dir.File("export.mp4");
        WriteSecuredExport(movie, path, root.Issue({std::string("VMC4030A1B2C3")}), options);
        return path;
    }

    // Opening as the screens do it: once the media has loaded, the video view attaches its
    // outputs, which shows the first frame.
    std::vector<double> timeOpenings(const QString& path, const QByteArray& rootPem)
    {
        std::vector<double> samples;
        for (int i = 0; i < kOpenings; ++i)
        {
            SecuredPlayer::PlayerController controller(rootPem);
            QVideoSink                      sink;
            QAudioOutput                    audio;
            QObject::connect(&controller, &SecuredPlayer::PlayerController::sourceStatusChanged, &controller, [&](int status) {
                if (status == SecuredPlayer::SourceStatusClass::Valid)
                    controller.setOutputs(&sink, &audio);
            });
            QElapsedTimer timer;
            timer.start();
            controller.changeSource(QUrl::fromLocalFile(path));
            if (QTest::qWaitFor([&] { return sink.videoFrame().isValid(); }, 10000))
                samples.push_back(timer.nsecsElapsed() / 1e6);
            controller.setOutputs(nullptr, nullptr);
        }
        return samples;
    }

    // Positions scattered over the file, none within a second of its ends.
    qint64 scatteredPosition(int i)
    {
        return (i * 7919) % (kMediaMs - 1000) + 500;
    }

    // Clicks on the timeline of the paused player, each once the frame of the one before is there.
    std::vector<double> timeSeeks(const QString& path, const QByteArray& rootPem)
    {
        SecuredPlayer::PlayerController controller(rootPem);
        QVideoSink                      sink;
        QAudioOutput                    audio;
        controller.changeSource(QUrl::fromLocalFile(path));
        if (!QTest::qWaitFor([&] { return controller.sourceStatus() == SecuredPlayer::SourceStatusClass::Valid; }, 10000))
            return {};
        controller.setOutputs(&sink, &audio);
        const auto shows = [&](qint64 position) {
            const QVideoFrame frame = sink.videoFrame();
            return frame.isValid() && std::abs(frame.startTime() / 1000 - position) <= kFrameToleranceMs;
        };
        if (!QTest::qWaitFor([&] { return shows(0) && controller.timelineController()->range().width() > 0; }, 10000))
            return {};

        std::vector<double> samples;
        for (int i = 1; i <= kSeeks; ++i)
        {
            const qint64  position = scatteredPosition(i);
            QElapsedTimer timer;
            timer.start();
            controller.timelineController()->seekTo(kStartUtcMs + position);
            if (QTest::qWaitFor([&] { return shows(position); }, 5000))
                samples.push_back(timer.nsecsElapsed() / 1e6);
        }
        controller.setOutputs(nullptr, nullptr);
        return samples;
    }

    // Hovers as the player serves them: the thumbnails decode the player's open file.
    std::vector<double> timeHovers(const QString& path)
    {
        const auto                         played = SecuredPlayer::PlaybackFile::open(path);
        SecuredPlayer::ThumbnailController thumbnails(QStringLiteral("thumbnail"));
        thumbnails.setSource(played.url());
        // The first answer waits for the file to load: not a hover's latency.
        thumbnails.generateThumbnail(500);
        if (!QTest::qWaitFor([&] { return !thumbnails.preview().isEmpty(); }, 10000))
            return {};

        std::vector<double> samples;
        for (int i = 1; i <= kHovers; ++i)
        {
            const qint64  position = scatteredPosition(i);
            const QString expected = QStringLiteral("image://thumbnail/thumbnail-%1").arg(position);
            QElapsedTimer timer;
            timer.start();
            thumbnails.generateThumbnail(position);
            if (QTest::qWaitFor([&] { return thumbnails.preview() == expected; }, 5000))
                samples.push_back(timer.nsecsElapsed() / 1e6);
        }
        return samples;
    }
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    TestSupport::TempDir dir;
    QByteArray           rootPem;
    const QString        path = QString::fromStdString(makeExport(dir, rootPem));

    const Figures open  = figures(timeOpenings(path, rootPem));
    const std::vector<double> seekSamples  = timeSeeks(path, rootPem);
    const Figures             seek         = figures(seekSamples);
    const std::vector<double> hoverSamples = timeHovers(path);
    const Figures hover = figures(hoverSamples);
    std::printf("1080p H.264, %lld s, signed\n", kMediaMs / 1000);
    std::printf("open to first frame:     median %6.1f ms, worst %6.1f ms (%d openings)\n", open.median, open.worst, kOpenings);
    std::printf("seek to frame:           median %6.1f ms, worst %6.1f ms (%zu of %d shown)\n", seek.median, seek.worst,
                seekSamples.size(), kSeeks);
    std::printf("hover to thumbnail:      median %6.1f ms, worst %6.1f ms (%zu of %d answered; goal: median under %.0f ms)\n",
                hover.median, hover.worst, hoverSamples.size(), kHovers, kGoalHoverMs);
    return hover.median < kGoalHoverMs && hoverSamples.size() == size_t(kHovers) ? 0 : 1;
}
