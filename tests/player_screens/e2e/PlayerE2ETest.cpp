// The built player on a virtual X server, driven with the pointer and the keyboard, on signed
// exports made by the test tool under the build's development root. What it shows is checked by
// colours in regions of the window; every picture is kept in the build folder for a look by eye.
#include "PlayerSession.hpp"
#include "SignedExports.hpp"
#include "WindowLayout.hpp"

#include "RefusingShare.hpp"

#include "MediaFiles.hpp"
#include "TempDir.hpp"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

using namespace ScreensE2E;

namespace
{
    // Places in the 840 x 712 window (title bar 32 high).
    const QRect  kUploadButton(260, 500, 320, 50);
    const QRect  kIllustration(350, 190, 140, 140);
    const QRect  kTopButtons(680, 40, 150, 36);
    const QRect  kTimelineBand(0, 660, 840, 48);
    const QRect  kAboveTimeline(0, 520, 840, 130);
    const QPoint kMute(704, 58), kPhoto(756, 58), kPlay(32, 622), kSpeed(183, 622), kInfo(756, 622);
    // Inside the speed sheet, and inside the save dialog's list of files.
    const QRect  kSheet(180, 340, 260, 230);
    const QRect  kDialogFiles(140, 250, 560, 190);
    // The save dialog's name field and its Save button; where the library's dialogs show.
    const QPoint kNameField(342, 483), kSave(536, 528);
    const QRect  kNameFieldText(224, 470, 238, 26);
    const QRect  kModal(170, 100, 500, 580);
    // The title of the snack bar in the bottom-right corner, and its cross.
    const QRect  kSnackBarTitle(488, 614, 200, 24);
    const QPoint kSnackBarClose(788, 646);

    struct Media
    {
        std::unique_ptr<TestSupport::TempDir> folder;
        QString signedExport, tampered, unsigned_, truncated, text, missing;
    };

    const Media& media()
    {
        static const Media made = [] {
            using namespace SecuredExport;
            Media m;
            m.folder = std::make_unique<TestSupport::TempDir>();
            const auto& dir = *m.folder;
            const std::string source = TestSupport::MakeVideo(dir.File("source.mp4"), {"libx264", 640, 360, 6, true});
            ExportOptions options;
            const uint64_t start = 1704067200000ULL;  // 2024-01-01 00:00 UTC, shown at UTC+1
            options.referencePoints = {{start, 0}, {start + 6000, 6000}};
            options.zoneChanges = {{start, 3600}};
            const ExportResult written = writeYardGateExport(source, dir.File("signed.mp4"), options);
            std::filesystem::copy_file(dir.File("signed.mp4"), dir.File("tampered.mp4"));
            FlipByte(dir.File("tampered.mp4"), TamperOffset(written, TamperSpot::MediaData));
            TestSupport::MakeVideo(dir.File("unsigned.mp4"), {"libx264", 640, 360, 2, false});
            std::vector<uint8_t> bytes = TestSupport::ReadFile(dir.File("signed.mp4"));
            bytes.resize(bytes.size() / 2);
            TestSupport::WriteFile(dir.File("truncated.mp4"), bytes);
            TestSupport::WriteFile(dir.File("text.mp4"), {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', '\n'});
            m.signedExport = QString::fromStdString(dir.File("signed.mp4"));
            m.tampered     = QString::fromStdString(dir.File("tampered.mp4"));
            m.unsigned_    = QString::fromStdString(dir.File("unsigned.mp4"));
            m.truncated    = QString::fromStdString(dir.File("truncated.mp4"));
            m.text         = QString::fromStdString(dir.File("text.mp4"));
            m.missing      = QString::fromStdString(dir.File("missing.mp4"));
            return m;
        }();
        return made;
    }

    class PlayerE2E : public ::testing::Test
    {
    protected:
        std::unique_ptr<PlayerSession> start(const QStringList& arguments, bool withPicturesFolder = true,
                                             const QProcessEnvironment& environment = {})
        {
            if (withPicturesFolder)
                QDir(home()).mkpath(QStringLiteral("Pictures"));
            auto session = std::make_unique<PlayerSession>(home(), arguments, environment);
            EXPECT_TRUE(session->waitForWindow());
            return session;
        }

        QString home() const { return QString::fromStdString(homeFolder.Path().string()); }

        // Opens the save dialog once the picture holds still; returns the picture without it, or
        // a null image when the dialog did not open.
        static QImage openSaveDialog(PlayerSession& player)
        {
            const QImage shown = stillPicture(player);
            if (shown.isNull())
                return {};
            player.click(kPhoto);
            if (!player.waitForImage([&](const QImage& i) { return changedShare(shown, i, kDialogFiles) > 0.5; }))
                return {};
            keep(player.grab(), QStringLiteral("save-dialog"));
            return shown;
        }

        static bool saveDialogClosed(PlayerSession& player, const QImage& shown)
        {
            return player.waitForImage([&](const QImage& i) { return changedShare(shown, i, kDialogFiles) < 0.02; });
        }

        // Five seconds on: the name proposed before is no longer proposed.
        static void stepOn(PlayerSession& player)
        {
            const QImage before = player.grab();
            player.key(QStringLiteral("Right"));
            ASSERT_TRUE(player.waitForImage([&](const QImage& i) { return changedShare(before, i, kPicture) > 0.05; }));
        }

        // Whether the file comes to begin with `magic`.
        static bool written(const QString& path, const QByteArray& magic)
        {
            QFile file(path);
            return waitUntil([&] { return file.size() >= magic.size(); }) && file.open(QIODevice::ReadOnly) &&
                   file.read(magic.size()) == magic;
        }

        // Within the tolerance that a badge is found with.
        static QPoint firstPixelOf(const QImage& image, QRect region, QColor colour)
        {
            for (int x = region.left(); x <= region.right(); ++x)
                for (int y = region.top(); y <= region.bottom(); ++y)
                    if (countColour(image, QRect(x, y, 1, 1), colour) == 1)
                        return {x, y};
            return {};
        }

        // The first picture that shows the verdict's badge in `colour`, or a null one when none
        // came. The badge is to be found in that very picture: the bars may fade out after it.
        static QImage pictureWithBadge(PlayerSession& player, QColor colour)
        {
            QImage shown;
            const bool found = player.waitForImage([&](const QImage& i) {
                shown = i;
                return showsBadge(i, colour);
            });
            return found ? shown : QImage();
        }

        // Types a name into the save dialog's name field, over the name it shows.
        static void typeName(PlayerSession& player, const QString& name)
        {
            player.click(kNameField);
            player.key(QStringLiteral("ctrl+a"));
            player.type(name);
        }

        // Where the buttons of the question whether to replace a file are: Replace filled with the
        // accent colour, Cancel under it outlined in it.
        struct Question
        {
            QPoint replace, cancel;
        };

        // The question in the picture, found down a line through the left part of its buttons,
        // where no text is; none while it does not show in full.
        static std::optional<Question> questionIn(const QImage& image)
        {
            const int x = kModal.left() + 90;
            // The runs of the accent colour down the line, at full strength or blended into the
            // thin border: Replace, then Cancel's two borders.
            const auto accent = [&](int y) {
                const QColor pixel = image.pixelColor(x, y);
                return pixel.green() >= 120 && pixel.green() - pixel.red() >= 50 && pixel.green() - pixel.blue() >= 20;
            };
            std::vector<std::pair<int, int>> runs;
            for (int y = kModal.top(); y <= kModal.bottom(); ++y)
            {
                if (!accent(y))
                    continue;
                if (runs.empty() || runs.back().second != y - 1)
                    runs.emplace_back(y, y);
                else
                    runs.back().second = y;
            }
            if (runs.size() != 3 || runs[0].second - runs[0].first < 20)
                return std::nullopt;
            return Question{{x, (runs[0].first + runs[0].second) / 2}, {x, (runs[1].first + runs[2].second) / 2}};
        }

        // Whether the snack bar that says a screenshot was not saved shows in the window's
        // bottom-right corner: its title in the attention colour.
        static bool showsSaveFailure(const QImage& image)
        {
            return countColour(image, kSnackBarTitle, kAttention) > 60;
        }

        // Whether the save dialog's list of files is empty: white all over.
        static bool showsEmptyFolder(const QImage& image)
        {
            return countColour(image, kDialogFiles, Qt::white, 2) == kDialogFiles.width() * kDialogFiles.height();
        }

        // Whether the save dialog shows, not dimmed behind a question: its Save button in its own
        // light grey.
        static bool saveDialogShown(const QImage& image)
        {
            return countColour(image, QRect(kSave - QPoint(46, 12), QSize(20, 24)), QColor(224, 224, 224), 6) > 400;
        }

        // Whether the name field shows a name: dark grey letters on its white ground (a blank one
        // shows the cursor at most).
        static bool showsName(const QImage& image)
        {
            return countColour(image, kNameFieldText, QColor(64, 64, 64), 96) > 150;
        }

        // Waits until the question has faded in and holds still (it sizes itself to its buttons
        // as it shows); none when it did not come.
        static std::optional<Question> replaceQuestion(PlayerSession& player)
        {
            std::optional<Question> question, before;
            player.waitForImage([&](const QImage& i) {
                before   = question;
                question = questionIn(i);
                return question && before && question->replace == before->replace && question->cancel == before->cancel
                       && countColour(i, QRect(question->replace, QSize(1, 1)), kInteractive, 8) == 1;
            });
            return question;
        }

        static bool questionGone(PlayerSession& player)
        {
            return player.waitForImage([](const QImage& i) { return countColour(i, kModal, kInteractive) < 100; });
        }

        static QByteArray contentOf(const QString& path)
        {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }

        static void writeContent(const QString& path, const QByteArray& content)
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        TestSupport::TempDir homeFolder;
    };
}

TEST_F(PlayerE2E, WithoutAFileShowsTheWelcomeScreenUnderItsTitle)
{
    const auto player = start({});
    EXPECT_EQ(player->title(), QString::fromUtf8(kWindowTitle));
    EXPECT_EQ(player->geometry().size(), QSize(840, 712));
    // The first frame of a cold start can come late on a busy machine: wait for the screen.
    EXPECT_TRUE(player->waitForImage([](const QImage& shown) { return countColour(shown, kUploadButton, kInteractive) > 5000; }));
    const QImage image = player->grab();
    keep(image, QStringLiteral("welcome"));
    EXPECT_EQ(countColour(image, kIllustration, kAttention), 0);
}

TEST_F(PlayerE2E, ASignedExportOpensPausedOnItsFirstFrameAndVerifies)
{
    const auto player = start({media().signedExport});
    const QImage first = pictureWithBadge(*player, kInteractive);
    ASSERT_FALSE(first.isNull()) << player->log().toStdString();
    keep(first, QStringLiteral("verified"));
    EXPECT_EQ(countColour(first, kBadges, kAttention), 0);
    const QImage still = stillPicture(*player);
    ASSERT_FALSE(still.isNull()) << "the picture kept moving: not paused";
    EXPECT_LT(changedShare(first, still, kPicture), 0.01) << "the picture moved: not paused";

    // The verdict explains itself.
    player->click(firstPixelOf(first, kBadges, kInteractive) + QPoint(10, 4));
    const QRect dialogButtons(170, 300, 500, 300);
    ASSERT_TRUE(player->waitForImage([&](const QImage& i) { return countColour(i, dialogButtons, kInteractive) > 5000; }));
    keep(player->grab(), QStringLiteral("verified-dialog"));
    player->key(QStringLiteral("Escape"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return countColour(i, dialogButtons, kInteractive) < 100; }));
}

TEST_F(PlayerE2E, ATamperedExportSaysSo)
{
    const auto player = start({media().tampered});
    const QImage image = pictureWithBadge(*player, kAttention);
    ASSERT_FALSE(image.isNull()) << player->log().toStdString();
    keep(image, QStringLiteral("tampered"));
    player->click(firstPixelOf(image, kBadges, kAttention) + QPoint(10, 4));
    const QRect dialogButtons(170, 300, 500, 300);
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return countColour(i, dialogButtons, kInteractive) > 5000; }));
    keep(player->grab(), QStringLiteral("tampered-dialog"));
}

TEST_F(PlayerE2E, FilesThatAreNotSignedExportsLeadToTheUnsupportedFileScreen)
{
    const std::pair<const char*, QString> files[] = {{"unsigned", media().unsigned_},
                                                     {"truncated", media().truncated},
                                                     {"text", media().text},
                                                     {"missing", media().missing}};
    for (const auto& [name, path] : files)
    {
        SCOPED_TRACE(name);
        const auto player = start({path});
        EXPECT_TRUE(player->waitForImage([](const QImage& i) { return countColour(i, kIllustration, kAttention) > 500; }))
            << player->log().toStdString();
        const QImage image = player->grab();
        keep(image, QStringLiteral("unsupported-") + QString::fromLatin1(name));
        EXPECT_GT(countColour(image, kUploadButton, kInteractive), 5000);
        EXPECT_FALSE(showsBadge(image, kInteractive));
    }
}

TEST_F(PlayerE2E, KeysPlayStepJumpMuteAndSwitchFullScreen)
{
    const auto player = start({media().signedExport});
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));
    const QImage firstFrame = player->grab();

    player->key(QStringLiteral("space"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, kPicture) > 0.05; }))
        << "Space did not start playback";
    // Paused: the button says so, and the picture then holds still where playback was.
    player->key(QStringLiteral("space"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, iconAt(kPlay)) < 0.02; }))
        << "the play button did not come back";
    const QImage paused = stillPicture(*player);
    ASSERT_FALSE(paused.isNull()) << "Space did not pause: the picture kept moving";
    EXPECT_GT(changedShare(firstFrame, paused, kPicture), 0.05) << "the picture went back to the start";

    // Back to the stretch's start with the comma key: the first frame again.
    player->key(QStringLiteral("comma"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, kPicture) < 0.02; }));
    player->key(QStringLiteral("Right"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, kPicture) > 0.05; }))
        << "Right did not step forward";
    player->key(QStringLiteral("Left"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, kPicture) < 0.02; }))
        << "Left did not step back";

    const QImage unmuted = player->grab();
    player->key(QStringLiteral("m"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(unmuted, i, QRect(kMute - QPoint(12, 12), QSize(24, 24))) > 0.05; }))
        << "M did not change the mute icon";

    player->key(QStringLiteral("f"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_TRUE(player->waitForImage([&](const QImage&) { return player->geometry().size() == screen; }));
    keep(player->grab(), QStringLiteral("full-screen"));
    player->key(QStringLiteral("Escape"));
    EXPECT_TRUE(player->waitForImage([&](const QImage&) { return player->geometry().size() == QSize(840, 712); }));

    // The speed sheet, after the digit 5 chose 4x. The window has its own size again, but may
    // not have drawn at it yet: the picture to compare with is one drawn since.
    player->key(QStringLiteral("5"));
    const QImage withoutSheet = stillPicture(*player);
    ASSERT_FALSE(withoutSheet.isNull()) << "the window did not draw at its own size again";
    player->click(kSpeed);
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(withoutSheet, i, kSheet) > 0.3; }))
        << "the speed sheet did not open";
    keep(player->grab(), QStringLiteral("speed-sheet-4x"));
    player->key(QStringLiteral("Escape"));
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(withoutSheet, i, kSheet) < 0.01; }))
        << "the speed sheet did not close";
}

TEST_F(PlayerE2E, DeviceInformationAndHelpLinks)
{
    const auto player = start({media().signedExport});
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));
    const QImage closed = stillPicture(*player);
    ASSERT_FALSE(closed.isNull());

    player->click(kInfo);
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(closed, i, kPicture) > 0.3; }))
        << "the device information did not open";
    keep(player->grab(), QStringLiteral("device-information"));
    player->key(QStringLiteral("Escape"));
    ASSERT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(closed, i, kPicture) < 0.01; }))
        << "the device information did not close";

    player->click(kHelp);
    ASSERT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(closed, i, kPicture) > 0.3; }))
        << "the help did not open";
    keep(player->grab(), QStringLiteral("help"));
    // One link after the other: each is written by a browser process of its own.
    QFile links(home() + QStringLiteral("/opened-links.txt"));
    const auto openedLinks = [&] {
        const int count = links.open(QIODevice::ReadOnly) ? int(links.readAll().count('\n')) : 0;
        links.close();
        return count;
    };
    int clicked = 0;
    for (const int y : {310, 359, 408, 457})
    {
        player->click({420, y});
        ASSERT_TRUE(waitUntil([&] { return openedLinks() == clicked + 1; })) << "the link at " << y << " did not open";
        ++clicked;
    }
    links.open(QIODevice::ReadOnly);
    EXPECT_EQ(QString::fromUtf8(links.readAll()),
              QStringLiteral("https://support.example.com/en/how-to-use-vemo-media-player/\n"
                             "https://www.example.com/end-user-agreement/\n"
                             "https://www.example.com/privacy-policy/\n"
                             "https://www.example.com/vemo-pro-agreement/\n"));
}

// The name in the save dialog decides the file and its format: the proposed name as it stands, a
// typed .jpg name as JPEG under the PNG filter, a typed name without an image extension with the
// chosen filter's.
TEST_F(PlayerE2E, ScreenshotsKeepTheChosenNameAndItsFormat)
{
    const auto player = start({media().signedExport});
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));
    const QString pictures = home() + QStringLiteral("/Pictures/");

    // Saves the picture once it holds still, through the dialog driven with the keyboard. The
    // folder holds no file of the proposed name (the test sees to it), so no file is current and
    // Tab goes from the list to the name, the filter and the button that saves in turn.
    const auto save = [&](const QString& typedName, bool underJpegFilter) {
        const QImage shown = openSaveDialog(*player);
        ASSERT_FALSE(shown.isNull()) << "the save dialog did not open";
        player->key(QStringLiteral("Tab"));
        if (!typedName.isEmpty())
        {
            player->key(QStringLiteral("ctrl+a"));
            player->type(typedName);
        }
        player->key(QStringLiteral("Tab"));
        if (underJpegFilter)
            player->key(QStringLiteral("Down"));
        player->key(QStringLiteral("Tab"));
        player->key(QStringLiteral("space"));
        ASSERT_TRUE(saveDialogClosed(*player, shown)) << "the save dialog did not close";
    };
    const QByteArray png("\x89PNG"), jpeg("\xFF\xD8\xFF");

    ASSERT_NO_FATAL_FAILURE(save({}, false));
    EXPECT_TRUE(written(pictures + QStringLiteral("Yard_Gate_1 Jan 2024 01_00_00.png"), png)) << player->log().toStdString();

    ASSERT_NO_FATAL_FAILURE(stepOn(*player));
    ASSERT_NO_FATAL_FAILURE(save(QStringLiteral("evidence.jpg"), false));
    EXPECT_TRUE(written(pictures + QStringLiteral("evidence.jpg"), jpeg)) << player->log().toStdString();
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("evidence.png")));

    ASSERT_NO_FATAL_FAILURE(save(QStringLiteral("case #7"), true));
    EXPECT_TRUE(written(pictures + QStringLiteral("case #7.jpg"), jpeg)) << player->log().toStdString();
}

// On a home without a pictures folder, through the dialog driven with the pointer: the proposed
// name is saved in a pictures folder made for it; a typed name is saved under exactly that name;
// a typed absolute path is saved there, and its folder is proposed next.
TEST_F(PlayerE2E, ScreenshotsGoWhereTheDialogNamesThem)
{
    const auto player = start({media().signedExport}, false);
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));

    const auto save = [&](const QString& typedName) {
        const QImage shown = openSaveDialog(*player);
        ASSERT_FALSE(shown.isNull()) << "the save dialog did not open";
        if (!typedName.isEmpty())
            typeName(*player, typedName);
        player->click(kSave);
        ASSERT_TRUE(saveDialogClosed(*player, shown)) << "the save dialog did not close";
    };
    const QByteArray png("\x89PNG");
    const QString    pictures  = home() + QStringLiteral("/Pictures/");
    const QString    elsewhere = home() + QStringLiteral("/elsewhere/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));

    // All at the same play position: each is told apart by its folder or its name.
    const QString proposed = QStringLiteral("Yard_Gate_1 Jan 2024 01_00_00.png");
    ASSERT_NO_FATAL_FAILURE(save({}));
    EXPECT_TRUE(written(pictures + proposed, png));

    const QString typed = QStringLiteral("shot%41 #1?.png");
    ASSERT_NO_FATAL_FAILURE(save(typed));
    EXPECT_TRUE(written(pictures + typed, png));

    ASSERT_NO_FATAL_FAILURE(save(elsewhere + QStringLiteral("typed.png")));
    EXPECT_TRUE(written(elsewhere + QStringLiteral("typed.png"), png));

    ASSERT_NO_FATAL_FAILURE(save({}));
    EXPECT_TRUE(written(elsewhere + proposed, png));

    const QString log = player->log();
    EXPECT_FALSE(log.contains(QStringLiteral("Failed to save screenshot"))) << log.toStdString();
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files).size(), 2) << QDir(pictures).entryList(QDir::Files).join(", ").toStdString();
}

// A file that exists is replaced only once the user agrees: typed, then Cancel, it keeps what it
// holds and the dialog comes back with the name; Save there and Replace write it. The proposed
// name a second time asks as well.
TEST_F(PlayerE2E, AScreenshotReplacesAFileOnlyWhenTheUserAgrees)
{
    const auto player = start({media().signedExport});
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));
    const QString    pictures = home() + QStringLiteral("/Pictures/");
    const QByteArray otherData("other data, not a screenshot\n"), png("\x89PNG");
    ASSERT_NO_FATAL_FAILURE(writeContent(pictures + QStringLiteral("keep.png"), otherData));

    const QImage shown = openSaveDialog(*player);
    ASSERT_FALSE(shown.isNull()) << "the save dialog did not open";
    typeName(*player, QStringLiteral("keep.png"));
    player->click(kSave);
    std::optional<Question> question = replaceQuestion(*player);
    ASSERT_TRUE(question) << "no question before keep.png was replaced";
    keep(player->grab(), QStringLiteral("replace-question"));
    player->click(question->cancel);
    ASSERT_TRUE(questionGone(*player)) << "Cancel did not close the question";
    ASSERT_TRUE(player->waitForImage(saveDialogShown)) << "the save dialog did not come back";
    keep(player->grab(), QStringLiteral("save-dialog-after-cancel"));
    EXPECT_EQ(contentOf(pictures + QStringLiteral("keep.png")), otherData);

    player->click(kSave);
    question = replaceQuestion(*player);
    ASSERT_TRUE(question) << "the name that came back did not ask again";
    player->click(question->replace);
    ASSERT_TRUE(saveDialogClosed(*player, shown)) << "Replace did not close the dialogs";
    EXPECT_TRUE(written(pictures + QStringLiteral("keep.png"), png)) << player->log().toStdString();

    // The same frame proposes the same name again.
    const QString proposed = pictures + QStringLiteral("Yard_Gate_1 Jan 2024 01_00_00.png");
    ASSERT_FALSE(openSaveDialog(*player).isNull());
    player->click(kSave);
    ASSERT_TRUE(saveDialogClosed(*player, shown));
    ASSERT_TRUE(written(proposed, png)) << player->log().toStdString();
    ASSERT_NO_FATAL_FAILURE(writeContent(proposed, otherData));
    ASSERT_FALSE(openSaveDialog(*player).isNull());
    player->click(kSave);
    ASSERT_TRUE(replaceQuestion(*player)) << "no question before the proposed file was replaced";
    player->key(QStringLiteral("Escape"));
    ASSERT_TRUE(questionGone(*player)) << "Escape did not close the question";
    ASSERT_TRUE(player->waitForImage(saveDialogShown)) << "the save dialog did not come back";
    player->key(QStringLiteral("Escape"));
    ASSERT_TRUE(saveDialogClosed(*player, shown));
    EXPECT_EQ(contentOf(proposed), otherData);
}

// On a share over its quota every write is taken, and the error comes back only when the data is
// synced: the screenshot is not saved, and the player says so. The file it was to replace keeps
// its content, a new name stays absent, and the share's folder is not proposed next time.
TEST_F(PlayerE2E, AScreenshotThatTheShareRefusesAtTheSyncIsNotSaved)
{
    const QString    share = home() + QStringLiteral("/share/");
    const QByteArray evidence("old evidence, 24 bytes.\n");
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_NO_FATAL_FAILURE(writeContent(share + QStringLiteral("keep.png"), evidence));
    const QProcessEnvironment overQuota =
        TestSupport::refusingShare(share + QLatin1Char('*'), QStringLiteral("sync"), QStringLiteral("EDQUOT"));
    const auto player = start({media().signedExport}, true, overQuota);
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));

    // Each refusal is logged with the system's reason and shown in the snack bar, which the
    // user then closes.
    const auto refused = [&](int count, const QString& label) {
        EXPECT_TRUE(waitUntil([&] { return player->log().count(QStringLiteral("Disk quota exceeded")) == count; }))
            << player->log().toStdString();
        EXPECT_EQ(player->log().count(QStringLiteral("Failed to save screenshot")), count) << player->log().toStdString();
        ASSERT_TRUE(player->waitForImage(showsSaveFailure)) << "no snack bar for " << label.toStdString();
        keep(player->grab(), QStringLiteral("not-saved-") + label);
        player->click(kSnackBarClose);
        ASSERT_TRUE(player->waitForImage([](const QImage& i) { return !showsSaveFailure(i); }));
    };

    const QImage shown = openSaveDialog(*player);
    ASSERT_FALSE(shown.isNull()) << "the save dialog did not open";
    typeName(*player, share + QStringLiteral("keep.png"));
    player->click(kSave);
    const std::optional<Question> question = replaceQuestion(*player);
    ASSERT_TRUE(question) << "no question before keep.png was replaced";
    player->click(question->replace);
    ASSERT_TRUE(saveDialogClosed(*player, shown)) << "Replace did not close the dialogs";
    ASSERT_NO_FATAL_FAILURE(refused(1, QStringLiteral("keep")));
    EXPECT_EQ(contentOf(share + QStringLiteral("keep.png")), evidence);

    ASSERT_FALSE(openSaveDialog(*player).isNull());
    typeName(*player, share + QStringLiteral("new.png"));
    player->click(kSave);
    ASSERT_TRUE(saveDialogClosed(*player, shown));
    ASSERT_NO_FATAL_FAILURE(refused(2, QStringLiteral("new")));
    EXPECT_EQ(QDir(share).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.png")});
    EXPECT_EQ(contentOf(share + QStringLiteral("keep.png")), evidence);

    // The empty pictures folder is proposed again, not the share.
    ASSERT_FALSE(openSaveDialog(*player).isNull());
    EXPECT_TRUE(player->waitForImage(showsEmptyFolder)) << "the dialog did not open in the pictures folder";
    player->key(QStringLiteral("Escape"));
}

// A name without a name writes nothing: a blank one brings the dialog back with the proposed
// name, which Save then saves; a typed folder opens in the dialog, and the name typed next is
// saved in it.
TEST_F(PlayerE2E, ABlankNameOrAFolderWritesNoNamelessScreenshot)
{
    const auto player = start({media().signedExport});
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));
    const QString    pictures = home() + QStringLiteral("/Pictures/");
    const QByteArray png("\x89PNG");
    ASSERT_TRUE(QDir(pictures).mkpath(QStringLiteral("shots")));

    const QImage shown = openSaveDialog(*player);
    ASSERT_FALSE(shown.isNull()) << "the save dialog did not open";
    typeName(*player, QStringLiteral("   "));
    player->click(kSave);
    ASSERT_TRUE(player->waitForImage(showsName)) << "the dialog did not come back with the proposed name";
    player->click(kSave);
    ASSERT_TRUE(saveDialogClosed(*player, shown));
    EXPECT_TRUE(written(pictures + QStringLiteral("Yard_Gate_1 Jan 2024 01_00_00.png"), png)) << player->log().toStdString();

    ASSERT_NO_FATAL_FAILURE(stepOn(*player));
    const QImage later = openSaveDialog(*player);
    ASSERT_FALSE(later.isNull());
    typeName(*player, QStringLiteral("shots/"));
    player->click(kSave);
    // The empty folder shows: nothing in the list.
    ASSERT_TRUE(player->waitForImage(showsEmptyFolder)) << "the folder did not open";
    typeName(*player, QStringLiteral("after.png"));
    player->click(kSave);
    ASSERT_TRUE(saveDialogClosed(*player, later));
    EXPECT_TRUE(written(pictures + QStringLiteral("shots/after.png"), png)) << player->log().toStdString();

    const QDir::Filters files = QDir::Files | QDir::Hidden;
    EXPECT_EQ(QDir(pictures).entryList(files), QStringList{QStringLiteral("Yard_Gate_1 Jan 2024 01_00_00.png")});
    EXPECT_EQ(QDir(pictures + QStringLiteral("shots")).entryList(files), QStringList{QStringLiteral("after.png")});
}

TEST_F(PlayerE2E, TimelineSeeksZoomsPreviewsAndTheControlsFade)
{
    const auto player = start({media().signedExport});
    ASSERT_TRUE(player->waitForImage([](const QImage& i) { return showsBadge(i, kInteractive); }));
    const QImage firstFrame = player->grab();

    // Hovering a recorded stretch shows the bubble with a thumbnail above the timeline.
    player->moveTo({395, 672});
    player->moveTo({400, 672});
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, kAboveTimeline) > 0.05; }));
    keep(player->grab(), QStringLiteral("hover-preview"));

    player->click({600, 672});
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(firstFrame, i, kPicture) > 0.05; }))
        << "a click on the timeline did not seek";

    const QImage beforeZoom = player->grab();
    player->wheel({400, 690}, true);
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(beforeZoom, i, kTimelineBand) > 0.02; }))
        << "the wheel did not zoom";
    keep(player->grab(), QStringLiteral("zoomed"));

    // Five seconds without input: the bars fade; the next move brings them back.
    const QImage shown = player->grab();
    player->moveTo({420, 300});
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(shown, i, kTopButtons) > 0.2; }))
        << "the controls did not fade";
    keep(player->grab(), QStringLiteral("faded"));
    player->moveTo({430, 310});
    player->moveTo({440, 320});
    EXPECT_TRUE(player->waitForImage([&](const QImage& i) { return changedShare(shown, i, kTopButtons) < 0.05; }))
        << "the controls did not come back";
}
