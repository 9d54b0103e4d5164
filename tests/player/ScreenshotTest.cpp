#include "Printers.hpp"
#include "ControllerFixture.hpp"
#include "ScreenshotFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

using namespace PlayerTest;
using SecuredPlayer::existingScreenshotFolder;
using SecuredPlayer::sanitizeFileName;
using SecuredPlayer::screenshotFileName;
using SecuredPlayer::screenshotFormat;
using SecuredPlayer::writeScreenshot;

TEST(ScreenshotNames, ReplaceEveryUnsafeCharacter)
{
    const std::pair<QString, QString> cases[] = {
        {"Yard/Gate_3/5/24 14:07:09", "Yard_Gate_3_5_24 14_07_09"},
        {"a\\b:c*d?e\"f<g>h|i^j", "a_b_c_d_e_f_g_h_i_j"},
        {"Tür, Hof. Nr 1", "Tür, Hof. Nr 1"},
        {"line\nbreak\ttab\x7f" "del", "line_break_tab_del"},
        {QString::fromUtf8("カメラ\u0085"), QString::fromUtf8("カメラ_")},
    };
    for (const auto& [text, sanitized] : cases)
        EXPECT_EQ(sanitizeFileName(text), sanitized) << text.toStdString();
}

TEST(ScreenshotNames, KeepTheTimeAndASafeLength)
{
    EXPECT_EQ(screenshotFileName("Yard/Gate", "3/5/24 14:07:09"), "Yard_Gate_3_5_24 14_07_09.png");
    EXPECT_EQ(screenshotFileName("", "3/5/24 14:07:09"), "_3_5_24 14_07_09.png");

    // Three-byte characters: the name stays within the 255 bytes of a file name, the time stays
    // whole, and a character outside the basic plane is not split.
    const QString longName = QString(300, QChar(0x30AB));
    EXPECT_LE(screenshotFileName(longName, "01/01/2024 01:00:00").toUtf8().size(), 255);
    EXPECT_TRUE(screenshotFileName(longName, "01/01/2024 01:00:00").endsWith("_01_01_2024 01_00_00.png"));
    const QString emoji    = QString::fromUtf8("\U0001F4F7");
    const QString oddSplit = QString(63, 'a') + emoji + emoji;
    EXPECT_TRUE(screenshotFileName(oddSplit, "t").startsWith(QString(63, 'a') + "_t")) << screenshotFileName(oddSplit, "t").toStdString();
}

TEST(ScreenshotNames, TheFormatFollowsTheSuffix)
{
    const std::pair<QString, QByteArray> cases[] = {
        {"a.jpg", "JPEG"}, {"a.JPG", "JPEG"}, {"a.jpeg", "JPEG"}, {"a.Jpeg", "JPEG"},
        {"a.png", "PNG"},  {"a.PNG", "PNG"},  {"a", "PNG"},        {"a.jpg.txt", "PNG"},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(screenshotFormat(name), format) << name.toStdString();
}

namespace
{
    // Noise, which no encoder makes small: some hundreds of kilobytes as PNG.
    QImage noise()
    {
        QImage  picture(640, 360, QImage::Format_RGB32);
        quint32 state = 1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
            {
                state = state * 1664525u + 1013904223u;
                picture.setPixel(x, y, 0xff000000u | (state >> 8));
            }
        return picture;
    }

    bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList listing(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::filesystem::perms permissionsOf(const QString& path)
    {
        return std::filesystem::status(path.toStdString()).permissions();
    }
}

// A write that the disk stops part-way, as a full disk does, leaves the folder as it was: the file
// it was to replace keeps its content, a new name stays absent, and no temporary file is left.
// The log gives the system's reason.
TEST(ScreenshotWrite, AWriteThatTheDiskStopsLeavesTheFolderAsItWas)
{
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("picture.png"));
    const QString folder  = work.filePath(QStringLiteral("shots"));
    const QString kept    = folder + QStringLiteral("/keep.png");
    ASSERT_TRUE(noise().save(picture));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeFile(kept, "old evidence"));

    for (const QString name : {QStringLiteral("keep.png"), QStringLiteral("new.png")})
    {
        // Room for 64 KiB, where the picture needs far more.
        QProcess writer;
        writer.start(QStringLiteral(WRITE_SCREENSHOT_LIMITED), {picture, folder + QLatin1Char('/') + name, QStringLiteral("65536")});
        ASSERT_TRUE(writer.waitForFinished(60000));
        const QString log = QString::fromUtf8(writer.readAllStandardError());
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit) << name.toStdString();
        EXPECT_EQ(writer.exitCode(), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to save screenshot")) && log.contains(QStringLiteral("File too large")))
            << log.toStdString();
        EXPECT_EQ(listing(folder), QStringList{QStringLiteral("keep.png")}) << name.toStdString();
        EXPECT_EQ(contentOf(kept), "old evidence") << name.toStdString();
    }
}

// A screenshot written in full replaces the file, which keeps its own permissions; a new file
// gets those of any new file.
TEST(ScreenshotWrite, AReplacedFileKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    QTemporaryDir folder;
    const QImage  picture  = noise();
    const QString kept     = folder.filePath(QStringLiteral("keep.png"));
    const QString fresh    = folder.filePath(QStringLiteral("new.png"));
    const auto    ownOnly  = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const mode_t  umaskNow = ::umask(0);
    ::umask(umaskNow);
    ASSERT_TRUE(writeFile(kept, "old evidence"));
    fs::permissions(kept.toStdString(), ownOnly);

    ASSERT_TRUE(writeScreenshot(picture, kept));
    ASSERT_TRUE(writeScreenshot(picture, fresh));
    EXPECT_EQ(QImage(kept).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(permissionsOf(kept), ownOnly);
    EXPECT_EQ(permissionsOf(fresh), fs::perms(0666 & ~umaskNow));
    EXPECT_EQ(listing(folder.path()), (QStringList{QStringLiteral("keep.png"), QStringLiteral("new.png")}));
}

// A screenshot is proposed in a folder that exists: the remembered one while it does, else the
// pictures folder, made when missing, else the home folder.
TEST(ScreenshotFolder, IsOneThatExists)
{
    ShellTest::TemporaryHome home;
    const QString            pictures = home.path() + QStringLiteral("/Pictures");
    const QString            shots    = home.path() + QStringLiteral("/shots");
    QDir().mkpath(shots);

    EXPECT_EQ(existingScreenshotFolder(QDir(shots)).path(), shots);
    EXPECT_FALSE(QDir(pictures).exists());
    EXPECT_EQ(existingScreenshotFolder(QDir(pictures)).path(), pictures);
    EXPECT_TRUE(QDir(pictures).exists());
    EXPECT_EQ(existingScreenshotFolder(QDir(home.path() + QStringLiteral("/removed"))).path(), pictures);

    // A file where the pictures folder belongs.
    QDir(pictures).removeRecursively();
    QFile blocker(pictures);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(existingScreenshotFolder(QDir(pictures)).path(), QDir::homePath());
    EXPECT_EQ(QDir::homePath(), home.path());
}

TEST_F(ControllerTest, NoFrameNoScreenshot)
{
    EXPECT_FALSE(controller->hasFrame());
    EXPECT_EQ(controller->prepareScreenshot(), QUrl());
    controller->saveScreenshot(QUrl::fromLocalFile(home.path() + QStringLiteral("/shot.png")));
    ASSERT_TRUE(settleBackgroundTasks());
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/shot.png")));
}

TEST_F(ControllerTest, SavesTheCurrentFrameInTheFormatItsNameAsksFor)
{
    open(media().twoStretches);
    ASSERT_TRUE(waitFor([this] { return controller->deviceInfoReady(); }));
    attachOutputs();

    // Proposed in the pictures folder, made as the home has none, named after the camera and the
    // play position's time.
    const QUrl proposed = controller->prepareScreenshot();
    EXPECT_EQ(proposed, QUrl::fromLocalFile(home.path() + QStringLiteral("/Pictures/Yard_Gate_01_01_2024 01_00_00.png")))
        << proposed.toString().toStdString();
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("/Pictures")).exists());

    const QString shots = home.path() + QStringLiteral("/shots");
    QDir().mkpath(shots);
    const std::pair<QString, QByteArray> cases[] = {
        {"a.jpg", QByteArray("\xFF\xD8\xFF")},
        {"b.JPEG", QByteArray("\xFF\xD8\xFF")},
        {"c.png", QByteArray("\x89PNG")},
        {"d.bmp", QByteArray("\x89PNG")},
    };
    for (const auto& [name, magic] : cases)
    {
        ASSERT_TRUE(controller->prepareScreenshot().isValid());
        const QString path = shots + QLatin1Char('/') + name;
        controller->saveScreenshot(QUrl::fromLocalFile(path));
        EXPECT_TRUE(waitFor([&] { return contentOf(path).startsWith(magic); })) << name.toStdString();
    }
    // The folder of a written screenshot is proposed next time, while it exists.
    EXPECT_TRUE(waitFor([&] { return controller->prepareScreenshot().toLocalFile().startsWith(shots + QLatin1Char('/')); }));
    QDir(shots).removeRecursively();
    EXPECT_TRUE(controller->prepareScreenshot().toLocalFile().startsWith(home.path() + QStringLiteral("/Pictures/")));

    // The frame went with the save: a second save writes nothing.
    controller->discardScreenshot();
    controller->saveScreenshot(QUrl::fromLocalFile(shots + QStringLiteral("/again.png")));
    ASSERT_TRUE(settleBackgroundTasks());
    EXPECT_FALSE(QFile::exists(shots + QStringLiteral("/again.png")));
}

// There is a frame to save while the attached output shows one, and none once it is detached.
TEST_F(ControllerTest, HasAFrameWhileTheOutputShowsOne)
{
    open(media().twoStretches);
    QSignalSpy changes(controller.get(), &PlayerController::hasFrameChanged);
    EXPECT_FALSE(controller->hasFrame());
    attachOutputs();
    ASSERT_TRUE(waitFor([this] { return controller->hasFrame(); }));
    EXPECT_EQ(changes.count(), 1);
    controller->setOutputs(nullptr, nullptr);
    EXPECT_FALSE(controller->hasFrame());
    EXPECT_FALSE(controller->prepareScreenshot().isValid());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ControllerTest, AFailedWriteIsReportedAndItsFolderNotRemembered)
{
    open(media().twoStretches);
    attachOutputs();
    QSignalSpy failures(controller.get(), &PlayerController::screenshotSaveFailed);
    const QUrl target = QUrl::fromLocalFile(home.path() + QStringLiteral("/missing/folder/shot.png"));
    ASSERT_TRUE(controller->prepareScreenshot().isValid());
    controller->saveScreenshot(target);
    ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
    EXPECT_EQ(failures.first().first().toUrl(), target);
    EXPECT_TRUE(controller->prepareScreenshot().toLocalFile().startsWith(home.path() + QStringLiteral("/Pictures/")));
}
