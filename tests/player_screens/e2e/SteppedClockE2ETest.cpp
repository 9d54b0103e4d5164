// The built player on an export whose camera clock was set back by 5 s in the middle of the
// recording: both stretches are on its timeline, one bar over the whole recording, and the next
// jumps walk the cursor to the first stretch's end, the second one's start (a second after the
// first one's in wall-clock time) and its end.
#include "PlayerSession.hpp"
#include "WindowLayout.hpp"

#include "MediaFiles.hpp"
#include "SignedExports.hpp"
#include "TempDir.hpp"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

using namespace ScreensE2E;

namespace
{
    // The 840-px timeline at the foot of the window: a row through its event bars, a row through
    // the cursor's white marker above them, and a point over the picture to keep the controls shown.
    constexpr int kBarRow    = 672;
    constexpr int kMarkerRow = 650;
    constexpr int kWidth     = 840;
    const QPoint  kOverPicture(420, 300);

    // 12 s of media with a reference point every second; from media 6 s on the wall clock reads
    // 5 s earlier. Stretches: [U, U + 5 s) for media 0 to 6 s, [U + 1 s, U + 7 s) for 6 to 12 s.
    QString steppedClockExport(const TestSupport::TempDir& folder)
    {
        const std::string source = TestSupport::MakeVideo(folder.File("source.mp4"), {"libx264", 640, 360, 12, false});
        SecuredExport::ExportOptions options;
        const uint64_t               u = 1704067200000ULL;
        for (uint64_t k = 0; k <= 12; ++k)
            options.referencePoints.push_back({u + k * 1000 - (k >= 6 ? 5000 : 0), k * 1000});
        writeYardGateExport(source, folder.File("stepped-clock.mp4"), options);
        return QString::fromStdString(folder.File("stepped-clock.mp4"));
    }

    // The x of the wall-clock time U + ms at the fit zoom, where the 7 s of the recording fill
    // the middle 90 % of the timeline.
    double xOf(double ms)
    {
        return (0.05 + 0.9 * ms / 7000) * kWidth;
    }

    // The middle of the cursor's white marker, if it is shown.
    std::optional<double> cursorIn(const QImage& image)
    {
        int sum = 0, count = 0;
        for (int x = 0; x < image.width(); ++x)
            if (countColour(image, QRect(x, kMarkerRow, 1, 1), Qt::white, 40) == 1)
            {
                sum += x;
                ++count;
            }
        if (count == 0 || count > 6)
            return std::nullopt;
        return double(sum) / count + 0.5;
    }

    bool cursorNear(const QImage& image, double x)
    {
        const std::optional<double> at = cursorIn(image);
        return at && std::abs(*at - x) <= 8;
    }
}

TEST(SteppedClockE2E, BothStretchesAreOnTheTimeline)
{
    TestSupport::TempDir files, home;
    const QString        path = steppedClockExport(files);
    QDir(QString::fromStdString(home.Path().string())).mkpath(QStringLiteral("Pictures"));
    PlayerSession player(QString::fromStdString(home.Path().string()), {path});
    ASSERT_TRUE(player.waitForWindow());
    ASSERT_TRUE(player.waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }))
        << player.log().toStdString();

    // One recorded bar from 5 % to 95 % of the width, the hatched margins outside it.
    player.moveTo(kOverPicture);
    const int barStart = int(xOf(0)) + 4, barEnd = int(xOf(7000)) - 2;
    const QRect bar(barStart, kBarRow, barEnd - barStart, 1);
    EXPECT_TRUE(player.waitForImage([&](const QImage& i) { return countColour(i, bar, kSecondary) >= bar.width() - 12; }));
    const QImage image = player.grab();
    keep(image, QStringLiteral("stepped-clock"));
    EXPECT_EQ(countColour(image, QRect(0, kBarRow, int(xOf(0)) - 4, 1), kSecondary), 0);
    EXPECT_EQ(countColour(image, QRect(int(xOf(7000)) + 3, kBarRow, kWidth - int(xOf(7000)) - 3, 1), kSecondary), 0);
    EXPECT_TRUE(cursorNear(image, xOf(0)));

    const std::pair<const char*, double> stops[] = {
        {"the first stretch's end", 4999}, {"the second stretch's start", 1000}, {"the second stretch's end", 6999}};
    int moves = 0;
    for (const auto& [name, ms] : stops)
    {
        player.key(QStringLiteral("period"));
        // The pointer moves, so the controls and the timeline with them stay shown.
        player.moveTo(kOverPicture + QPoint(++moves % 2, 0));
        EXPECT_TRUE(player.waitForImage([x = xOf(ms)](const QImage& i) { return cursorNear(i, x); }))
            << name << ": the cursor is at " << cursorIn(player.grab()).value_or(-1) << ", not " << xOf(ms);
        keep(player.grab(), QStringLiteral("stepped-clock-") + QString::number(ms));
    }
}
