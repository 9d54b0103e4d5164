// What the real player costs while it plays: a signed 1080p H.264 export (25 fps) plays for 10 s
// in the player's 840 x 712 window, and the process's CPU, the GUI thread's CPU and the resident
// memory are sampled from /proc; then mpv plays the same file in a window of the same size, when
// it is installed. Goals: player CPU at most 1.5 x mpv's, GUI thread below 40 % of one core,
// resident memory at most 1.5 x mpv's.
// The two take turns for several rounds and the goals are judged on the medians: the CPU a
// virtual machine gives drifts by a third within minutes, and a single pair of samples taken a
// minute apart measured that drift as often as the players.
//
// Usage: bench/playback_cpu.sh [BUILD_DIR] [options]   (starts Xvfb and openbox, then this program)
//   bench_playback_cpu [--media DIR] [--seconds N] [--rounds N] [--pointer picture|timeline|away]
//                      [--perf FILE] [--program PATH] [--output FILE] [--after-fade]
//   --rounds   turns of the player and mpv (default 3); --perf and --output keep the first
//              round's
//   --after-fade  samples steady playback: from when the controls have faded (5 s after the
//              last input), not from the start of playback
//   --media    folder where the export is made once and reused (default: bench-media beside
//              this program; each build signs with its own development root, so an export made
//              by another build would not verify)
//   --pointer  where the pointer rests while the player plays (default: over the picture)
//   --perf     also records the GUI thread's call graph with perf during the sampled seconds
//              (FILE@all: the whole process's)
//   --program  runs another build of the player (bench_scene_census, which reports its scene)
//   --output   keeps what the player wrote to its console during the sampled seconds (with
//              QSG_RENDER_TIMING=1 in the environment, the time of each frame's stages)

#include "MediaFiles.hpp"
#include "PlayerSession.hpp"
#include "ProcessUsage.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <optional>
#include <vector>

using namespace ScreensE2E;

namespace
{
    constexpr double   kMediaSeconds = 60;
    constexpr uint64_t kStartUtcMs   = 1704067200000ULL;  // 2024-01-01 00:00 UTC
    const QColor       kVerified(0x5a, 0xe4, 0xaa);
    // Places in the 840 x 712 window (title bar 32 high).
    const QRect  kBadges(4, 36, 300, 26);
    const QRect  kPictureMiddle(120, 160, 600, 360);
    const QPoint kOverPicture(420, 340), kOverTimeline(420, 684), kAway(838, 120);

    struct Figures
    {
        double      cpuPercent = 0;
        double      guiThreadPercent = 0;
        double      residentMiB = 0;  // the most seen while sampling
        double      peakResidentMiB = 0;
        QStringList busiest;
    };

    std::string makeExport(const QString& folder)
    {
        using namespace SecuredExport;
        std::filesystem::create_directories(folder.toStdString());
        const std::string path = (folder + QStringLiteral("/playback-1080p25-aac.mp4")).toStdString();
        if (std::filesystem::exists(path))
            return path;
        std::printf("Making a signed 1080p export of %.0f s in %s ...\n", kMediaSeconds, qPrintable(folder));
        const std::string movie = TestSupport::MakeVideo((folder + QStringLiteral("/source-1080p25-aac.mp4")).toStdString(),
                                                         {"libx264", 1920, 1080, kMediaSeconds, true});
        const CertificateAuthority root = CertificateAuthority::Load(DEVELOPMENT_ROOT_PEM, DEVELOPMENT_ROOT_KEY);
        ExportOptions options;
        options.description     = DeviceDescription::ForDevice("VMC4030A1B2C3", "Bench");
        options.referencePoints = {{kStartUtcMs, 0}, {kStartUtcMs + uint64_t(kMediaSeconds * 1000), uint64_t(kMediaSeconds * 1000)}};
        WriteSecuredExport(movie, path + ".part", root.Issue({std::string("VMC4030A1B2C3")}), options);
        std::filesystem::rename(path + ".part", path);
        return path;
    }

    bool pictureMoves(const PlayerSession& session, std::chrono::milliseconds timeout)
    {
        QImage last = session.grab();
        return session.waitForImage(
            [&](const QImage& now) {
                const bool moved = changedShare(last, now, kPictureMiddle) > 0.02;
                last             = now;
                return moved;
            },
            timeout);
    }

    // Samples the process for `seconds` while it plays; perf records the GUI thread meanwhile
    // when a file is named.
    Figures sample(const PlayerSession& session, double seconds, const QString& perfFile)
    {
        const qint64 pid = session.processId();
        QProcess     perf;
        // FILE records the GUI thread; FILE@all the whole process.
        if (!perfFile.isEmpty())
        {
            const bool whole = perfFile.endsWith(QLatin1String("@all"));
            perf.start(QStringLiteral("perf"), {QStringLiteral("record"), QStringLiteral("-g"), whole ? QStringLiteral("-p") : QStringLiteral("-t"),
                                                QString::number(pid), QStringLiteral("-o"), whole ? perfFile.chopped(4) : perfFile,
                                                QStringLiteral("--"), QStringLiteral("sleep"), QString::number(seconds)});
        }
        Figures       figures;
        QElapsedTimer clock;
        const Bench::ProcessSample before = Bench::sampleProcess(pid);
        clock.start();
        while (clock.elapsed() < seconds * 1000)
        {
            figures.residentMiB = std::max(figures.residentMiB, Bench::residentMiB(pid));
            // The event loop reads the program's output meanwhile, so that it never blocks on a
            // full pipe.
            QEventLoop wait;
            QTimer::singleShot(100, &wait, &QEventLoop::quit);
            wait.exec();
        }
        const Bench::ProcessSample after  = Bench::sampleProcess(pid);
        const double               elapsed = clock.elapsed() / 1000.0;
        const Bench::Usage         usage   = Bench::usageBetween(before, after, elapsed);
        figures.cpuPercent       = usage.processPercent;
        figures.guiThreadPercent = usage.threadPercent.count(int(pid)) ? usage.threadPercent.at(int(pid)) : 0;
        figures.peakResidentMiB  = Bench::peakResidentMiB(pid);
        figures.busiest          = Bench::busiestThreads(usage, 12);
        if (!perfFile.isEmpty())
            perf.waitForFinished(30000);
        return figures;
    }

    void print(const char* who, const Figures& figures)
    {
        std::printf("%-15s CPU %6.1f %%   GUI thread %6.1f %%   RSS %6.0f MiB (peak over its life %6.0f MiB)\n", who,
                    figures.cpuPercent, figures.guiThreadPercent, figures.residentMiB, figures.peakResidentMiB);
        std::printf("%-15s busiest threads: %s\n", "", qPrintable(figures.busiest.join(QStringLiteral(", "))));
    }

    // The strip of the bottom controls: one colour once they have faded.
    bool controlsFaded(const QImage& image)
    {
        const QRect strip(0, 590, 840, 50);
        return countColour(image, strip, image.pixelColor(strip.topLeft()), 4) == strip.width() * strip.height();
    }

    struct PlayerRun
    {
        bool    afterFade = false;
        QString program;
        QPoint  pointer;
        QString perfFile;
        QString outputFile;
    };

    std::optional<Figures> measurePlayer(const QString& file, double seconds, const PlayerRun& run)
    {
        TestSupport::TempDir home;
        PlayerSession player(QString::fromStdString(home.Path().string()), run.program, {file}, QStringLiteral("^Vemo Media Player"));
        if (!player.waitForWindow())
        {
            std::printf("The player's window did not show.\n%s\n", qPrintable(player.log()));
            return std::nullopt;
        }
        if (!player.waitForImage([](const QImage& image) { return countColour(image, kBadges, kVerified) > 50; },
                                 std::chrono::seconds(60)))
        {
            std::printf("The player did not verify the export.\n");
            return std::nullopt;
        }
        player.moveTo(run.pointer);
        player.key(QStringLiteral("space"));
        if (!pictureMoves(player, std::chrono::seconds(10)))
        {
            keep(player.grab(), QStringLiteral("playback-not-started"));
            std::printf("The player did not start playing (its window is kept as playback-not-started.png).\n%s\n",
                        qPrintable(player.log()));
            return std::nullopt;
        }
        if (run.afterFade && !player.waitForImage(controlsFaded, std::chrono::seconds(15)))
        {
            std::printf("The controls did not fade.\n");
            return std::nullopt;
        }
        player.log();  // what came before the sampled seconds
        const Figures figures = sample(player, seconds, run.perfFile);
        if (!run.outputFile.isEmpty())
        {
            QFile output(run.outputFile);
            if (output.open(QIODevice::WriteOnly))
                output.write(player.log().toUtf8());
        }
        if (!pictureMoves(player, std::chrono::seconds(2)))
            std::printf("Warning: the player's picture stood still at the end of the sampled seconds.\n");
        return figures;
    }

    std::optional<Figures> measureMpv(const QString& mpv, const QString& file, double seconds)
    {
        TestSupport::TempDir home;
        PlayerSession        session(QString::fromStdString(home.Path().string()), mpv,
                                     {QStringLiteral("--no-config"), QStringLiteral("--ao=null"), QStringLiteral("--geometry=840x712"),
                                      QStringLiteral("--loop-file=inf"), file},
                                     QStringLiteral(" - mpv$"));
        if (!session.waitForWindow() || !pictureMoves(session, std::chrono::seconds(10)))
        {
            std::printf("mpv did not play the file.\n%s\n", qPrintable(session.log()));
            return std::nullopt;
        }
        return sample(session, seconds, {});
    }

    void judge(const char* what, double value, const char* relation, double goal, bool met)
    {
        std::printf("  %-38s %7.1f %s %7.1f   %s\n", what, value, relation, goal, met ? "met" : "NOT MET");
    }

    double median(const std::vector<Figures>& rounds, double Figures::*figure)
    {
        std::vector<double> values;
        for (const Figures& round : rounds)
            values.push_back(round.*figure);
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    Figures medians(const std::vector<Figures>& rounds)
    {
        Figures figures;
        figures.cpuPercent       = median(rounds, &Figures::cpuPercent);
        figures.guiThreadPercent = median(rounds, &Figures::guiThreadPercent);
        figures.residentMiB      = median(rounds, &Figures::residentMiB);
        figures.peakResidentMiB  = median(rounds, &Figures::peakResidentMiB);
        return figures;
    }
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({QStringLiteral("media"), QStringLiteral("Folder of the export, made once."), QStringLiteral("dir"),
                       QCoreApplication::applicationDirPath() + QStringLiteral("/bench-media")});
    options.addOption({QStringLiteral("seconds"), QStringLiteral("Seconds sampled."), QStringLiteral("n"), QStringLiteral("10")});
    options.addOption({QStringLiteral("rounds"), QStringLiteral("Turns of the player and mpv."), QStringLiteral("n"), QStringLiteral("3")});
    options.addOption({QStringLiteral("pointer"), QStringLiteral("picture, timeline or away."), QStringLiteral("place"),
                       QStringLiteral("picture")});
    options.addOption({QStringLiteral("perf"), QStringLiteral("perf data file for the GUI thread."), QStringLiteral("file")});
    options.addOption({QStringLiteral("program"), QStringLiteral("The player program."), QStringLiteral("path"),
                       QStringLiteral(SECURED_PLAYER_PROGRAM)});
    options.addOption({QStringLiteral("after-fade"), QStringLiteral("Samples once the controls have faded.")});
    options.addOption({QStringLiteral("output"), QStringLiteral("File for the player's console output."), QStringLiteral("file")});
    options.process(application);

    const double  seconds = options.value(QStringLiteral("seconds")).toDouble();
    const QString place   = options.value(QStringLiteral("pointer"));
    const QPoint  pointer = place == QLatin1String("timeline") ? kOverTimeline : place == QLatin1String("away") ? kAway : kOverPicture;
    const QString file    = QString::fromStdString(makeExport(options.value(QStringLiteral("media"))));
    std::printf("File: %s (%.0f MiB), %g s sampled, pointer over the %s\n", qPrintable(file), QFileInfo(file).size() / 1048576.0, seconds,
                qPrintable(place));

    PlayerRun run{options.isSet(QStringLiteral("after-fade")), QFileInfo(options.value(QStringLiteral("program"))).absoluteFilePath(),
                  pointer, options.value(QStringLiteral("perf")), options.value(QStringLiteral("output"))};
    const int     rounds  = std::max(1, options.value(QStringLiteral("rounds")).toInt());
    const QString mpvPath = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    std::vector<Figures> playerRounds, mpvRounds;
    for (int round = 1; round <= rounds; ++round)
    {
        std::printf("Round %d of %d\n", round, rounds);
        const std::optional<Figures> player = measurePlayer(file, seconds, run);
        if (!player)
            return 1;
        print("secured_player", *player);
        playerRounds.push_back(*player);
        run.perfFile.clear();
        run.outputFile.clear();
        if (mpvPath.isEmpty())
            continue;
        const std::optional<Figures> mpv = measureMpv(mpvPath, file, seconds);
        if (!mpv)
            return 1;
        print("mpv", *mpv);
        mpvRounds.push_back(*mpv);
    }

    const Figures player = medians(playerRounds);
    const bool    gui    = player.guiThreadPercent < 40;
    if (mpvPath.isEmpty())
    {
        std::printf("mpv is not installed: no comparison. GUI thread goal (< 40 %%, median %.1f): %s\n", player.guiThreadPercent,
                    gui ? "met" : "NOT MET");
        return gui ? 0 : 2;
    }
    const Figures mpv = medians(mpvRounds);
    const bool    cpu = player.cpuPercent <= 1.5 * mpv.cpuPercent;
    const bool    rss = player.residentMiB <= 1.5 * mpv.residentMiB;
    std::printf("Goals, on the medians of %d round(s):\n", rounds);
    judge("player CPU % <= 1.5 x mpv's", player.cpuPercent, "<=", 1.5 * mpv.cpuPercent, cpu);
    judge("GUI thread % of one core < 40", player.guiThreadPercent, "<", 40, gui);
    judge("player RSS MiB <= 1.5 x mpv's", player.residentMiB, "<=", 1.5 * mpv.residentMiB, rss);
    return cpu && gui && rss ? 0 : 2;
}
