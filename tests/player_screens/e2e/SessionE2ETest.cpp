// A session with the built player as a user has it: one export opened, then others dropped on its
// window from a drag source, as from a file manager. Each file dropped gets the verdict of its own
// content and is drawn in its own colours, and no screen holds the window in full screen.
#include "PlayerSession.hpp"
#include "SignedExports.hpp"
#include "WindowLayout.hpp"

#include "MediaFiles.hpp"
#include "TempDir.hpp"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <memory>

using namespace ScreensE2E;

namespace
{
    struct Exports
    {
        std::unique_ptr<TestSupport::TempDir> folder;
        // 640 x 360: a genuine export, a byte-identical copy of it and a copy with one byte of its
        // picture inverted. 1920 x 1080: a genuine export, whose colours an untagged picture of
        // that size converts differently. And a picture under an .mp4 name.
        QString genuine, anotherGenuine, altered, large, picture;
    };

    const Exports& exports()
    {
        static const Exports made = [] {
            Exports e;
            e.folder        = std::make_unique<TestSupport::TempDir>();
            const auto& dir = *e.folder;
            SecuredExport::ExportOptions options;
            const uint64_t               start = 1704067200000ULL;
            options.referencePoints            = {{start, 0}, {start + 4000, 4000}};
            const auto written = writeYardGateExport(TestSupport::MakeVideo(dir.File("small.mp4"), {"libx264", 640, 360, 4, false}),
                                                     dir.File("genuine.mp4"), options);
            std::filesystem::copy_file(dir.File("genuine.mp4"), dir.File("another-genuine.mp4"));
            std::filesystem::copy_file(dir.File("genuine.mp4"), dir.File("altered.mp4"));
            SecuredExport::FlipByte(dir.File("altered.mp4"), SecuredExport::TamperOffset(written, SecuredExport::TamperSpot::MediaData));
            writeYardGateExport(TestSupport::MakeVideo(dir.File("large-source.mp4"), {"libx264", 1920, 1080, 4, false}),
                                dir.File("large.mp4"), options);
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            picture.save(QString::fromStdString(dir.File("picture.mp4")), "PNG");

            const auto path = [&](const char* name) { return QString::fromStdString(dir.File(name)); };
            e.genuine        = path("genuine.mp4");
            e.anotherGenuine = path("another-genuine.mp4");
            e.altered        = path("altered.mp4");
            e.large          = path("large.mp4");
            e.picture        = path("picture.mp4");
            return e;
        }();
        return made;
    }

    enum class Verdict
    {
        None,
        Verified,
        Tampered
    };

    std::ostream& operator<<(std::ostream& out, Verdict verdict)
    {
        const char* const names[] = {"no verdict", "Verified", "Tampered"};
        return out << names[int(verdict)];
    }

    // Whether the picture shows a frame: a tenth of it in strong colours, which the window's own
    // greys never have.
    bool showsPicture(const QImage& image)
    {
        int        colourful = 0;
        const QRect area     = kPicture.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4)
            {
                const QColor c = image.pixelColor(x, y);
                colourful += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 100;
            }
        return colourful * 16 > area.width() * area.height() / 10;
    }

    const char* const kChangedWhileVerified = "The file changed while it was being verified";

    class SessionE2E : public ::testing::Test
    {
    protected:
        std::unique_ptr<PlayerSession> start(const QString& file)
        {
            QDir(home()).mkpath(QStringLiteral("Pictures"));
            auto session = std::make_unique<PlayerSession>(home(), QStringList{file});
            EXPECT_TRUE(session->waitForWindow());
            return session;
        }

        QString home() const { return QString::fromStdString(homeFolder.Path().string()); }

        enum class AfterTheDrop
        {
            Activate,
            Minimise,
            ShowOtherDesktop
        };

        // Drops the file on the player's window from a drag source of its own: pressed, it starts
        // the drag, which the pointer carries onto the player, away from the source's window.
        // Then the player's window is made the active one, or taken off the screen as the drop
        // lands.
        void drop(PlayerSession& player, const QString& file, AfterTheDrop then = AfterTheDrop::Activate)
        {
            PlayerSession source(home(), QStringLiteral(DRAG_SOURCE_PROGRAM), {file}, QStringLiteral("^Drag source"));
            ASSERT_TRUE(source.waitForWindow()) << "the drag source did not show";
            const QRect sourceArea = source.geometry().translated(-player.geometry().topLeft());
            QPoint      target     = kPicture.center();
            for (const QPoint candidate : {kPicture.center(), kPicture.topLeft() + QPoint(60, 60), kPicture.bottomRight() - QPoint(60, 60)})
                if (!sourceArea.adjusted(-20, -20, 20, 20).contains(candidate))
                {
                    target = candidate;
                    break;
                }
            source.moveTo(QPoint(source.geometry().width() / 2, source.geometry().height() / 2));
            ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
            ASSERT_TRUE(waitUntil([&] { return source.title().endsWith(QStringLiteral("dragging")); })) << "the drag did not start";
            for (const QPoint step : {target - QPoint(30, 30), target - QPoint(10, 10), target})
                player.moveTo(step);
            ASSERT_TRUE(waitUntil([&] { return source.title().endsWith(QStringLiteral("accepted")); }))
                << "the player did not accept the drag";
            if (then == AfterTheDrop::Activate)
                ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
            else
            {
                // The player is held while the drop lands and its window leaves the screen, as a
                // player busy for a moment is: it then takes the drop and goes on to load the
                // file with its window already off the screen.
                ASSERT_TRUE(player.stop());
                const bool released = xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
                const bool left     = then == AfterTheDrop::Minimise ? player.minimise() : player.showOtherDesktop();
                ASSERT_TRUE(player.resume());
                ASSERT_TRUE(released && left);
            }
            // The player reads the files from the source once the drop has reached it; the source
            // quits when they have been read. Ended sooner, it would take the drop with it.
            ASSERT_TRUE(source.waitForExit()) << "the drop did not land";
            if (then == AfterTheDrop::Activate)
                ASSERT_TRUE(player.activate());
        }

        // The verdict once the player has logged `count` verifications in all and the window,
        // drawn anew after that, shows a verdict's badge and the file's picture: the media player
        // has loaded the file by then, and the verdict is final. None when it did not come.
        static Verdict verdictAfter(PlayerSession& player, int count)
        {
            const auto shownVerdict = [](const QImage& image) {
                if (!showsPicture(image))
                    return Verdict::None;
                if (showsBadge(image, kInteractive))
                    return Verdict::Verified;
                return showsBadge(image, kAttention) ? Verdict::Tampered : Verdict::None;
            };
            if (!waitUntil([&] { return player.log().count(QStringLiteral("Validation result")) >= count; }) ||
                !player.waitForImage([&](const QImage& i) { return shownVerdict(i) != Verdict::None; }) || !redraw(player))
                return Verdict::None;
            return shownVerdict(player.grab());
        }

        // The picture the window shows once a file has verified: its first frame, paused.
        QImage firstPictureOf(const QString& file)
        {
            const auto player = start(file);
            EXPECT_EQ(verdictAfter(*player, 1), Verdict::Verified) << player->log().toStdString();
            const QImage shown = stillPicture(*player);
            EXPECT_FALSE(shown.isNull()) << "the picture did not hold still";
            return shown;
        }

        TestSupport::TempDir homeFolder;
    };

    ::testing::AssertionResult samePicture(const QImage& expected, PlayerSession& player, const QString& name)
    {
        if (player.waitForImage([&](const QImage& shown) { return changedShare(expected, shown, kPicture) < 0.01; }))
            return ::testing::AssertionSuccess();
        keep(expected, name + QStringLiteral("-opened-first"));
        keep(player.grab(), name + QStringLiteral("-dropped"));
        return ::testing::AssertionFailure() << "the picture differs from the same file opened first in "
                                             << changedShare(expected, player.grab(), kPicture) * 100 << " % of it";
    }
}

TEST_F(SessionE2E, EachFileDroppedGetsTheVerdictOfItsOwnContent)
{
    const auto player = start(exports().genuine);
    ASSERT_EQ(verdictAfter(*player, 1), Verdict::Verified) << player->log().toStdString();

    ASSERT_NO_FATAL_FAILURE(drop(*player, exports().anotherGenuine));
    EXPECT_EQ(verdictAfter(*player, 2), Verdict::Verified) << player->log().toStdString();
    keep(player->grab(), QStringLiteral("second-genuine-dropped"));

    ASSERT_NO_FATAL_FAILURE(drop(*player, exports().altered));
    EXPECT_EQ(verdictAfter(*player, 3), Verdict::Tampered) << player->log().toStdString();

    ASSERT_NO_FATAL_FAILURE(drop(*player, exports().genuine));
    EXPECT_EQ(verdictAfter(*player, 4), Verdict::Verified) << player->log().toStdString();
    EXPECT_FALSE(player->log().contains(QString::fromLatin1(kChangedWhileVerified))) << player->log().toStdString();
}

// An untagged picture's colours are converted as its size suggests: each file must look as it
// does when it is opened first, whatever was shown before it.
TEST_F(SessionE2E, EachFileIsDrawnInItsOwnColours)
{
    const QImage smallFirst = firstPictureOf(exports().genuine);
    const QImage largeFirst = firstPictureOf(exports().large);
    keep(smallFirst, QStringLiteral("small-opened-first"));
    keep(largeFirst, QStringLiteral("large-opened-first"));

    const auto player = start(exports().genuine);
    ASSERT_EQ(verdictAfter(*player, 1), Verdict::Verified);
    EXPECT_TRUE(samePicture(smallFirst, *player, QStringLiteral("small")));

    // Files of the two sizes dropped in turn. A window off the screen as the file lands
    // (minimised, or on the desktop the user left) is brought back once the file is verified:
    // the first picture it draws of the file is the first it draws at all. Each such drop comes
    // right after a drop of the other size onto the shown window, which draws that file in its
    // own colours whether or not an earlier row went wrong.
    struct Drop
    {
        QString       file;
        AfterTheDrop  then;
        const QImage& firstPicture;
        const char*   name;
    };
    const Drop drops[] = {
        {exports().large, AfterTheDrop::Activate, largeFirst, "large-after-small"},
        {exports().anotherGenuine, AfterTheDrop::Activate, smallFirst, "small-after-large"},
        {exports().large, AfterTheDrop::Minimise, largeFirst, "large-restored-after-small"},
        {exports().large, AfterTheDrop::Activate, largeFirst, "large-after-large"},
        {exports().genuine, AfterTheDrop::ShowOtherDesktop, smallFirst, "small-back-from-another-desktop-after-large"},
    };
    int opened = 1;
    for (const Drop& row : drops)
    {
        SCOPED_TRACE(row.name);
        ++opened;
        ASSERT_NO_FATAL_FAILURE(drop(*player, row.file, row.then));
        if (row.then != AfterTheDrop::Activate)
        {
            ASSERT_TRUE(waitUntil([&] {
                const QString log = player->log();
                return log.count(QStringLiteral("Validation result")) >= opened && log.count(QStringLiteral("Video output attached")) >= opened;
            })) << player->log().toStdString();
            ASSERT_TRUE(player->activate());
        }
        ASSERT_EQ(verdictAfter(*player, opened), Verdict::Verified) << player->log().toStdString();
        EXPECT_TRUE(samePicture(row.firstPicture, *player, QString::fromLatin1(row.name)));
    }
}

TEST_F(SessionE2E, NoScreenHoldsTheWindowInFullScreen)
{
    const auto player = start(exports().genuine);
    ASSERT_EQ(verdictAfter(*player, 1), Verdict::Verified);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    player->key(QStringLiteral("f"));
    ASSERT_TRUE(waitUntil([&] { return player->geometry().size() == screen; })) << "F did not switch to full screen";

    ASSERT_NO_FATAL_FAILURE(drop(*player, exports().picture));
    // The not-supported screen: its illustration in the attention colour, no verdict badge.
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return countColour(i, i.rect(), kAttention) > 500; }))
        << player->log().toStdString();
    keep(player->grab(), QStringLiteral("not-supported-full-screen"));
    player->key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return player->geometry().size() == kWindowSize; })) << "Escape did not leave full screen";
}
