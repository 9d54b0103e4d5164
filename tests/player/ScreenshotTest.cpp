#include "Printers.hpp"
#include "ControllerFixture.hpp"
#include "RefusingShare.hpp"
#include "ScreenshotFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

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

namespace
{
    struct ChildWrite
    {
        int     exitCode = -1;
        QString log;
    };

    // Writes the picture as the player does, in a process of its own, restricted by the writer's
    // options (a disk with little room, another user) and, when `share` names a call, with the
    // files of `folder` refused at that call as a share over its quota refuses them.
    ChildWrite writeInChild(const QString& picture, const QString& target, const QStringList& options,
                            const QString& folder = {}, const QString& share = {}, const QString& error = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!share.isEmpty())
            environment.insert(TestSupport::refusingShare(QFileInfo(folder).canonicalFilePath() + QStringLiteral("/*"), share, error));
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral(WRITE_SCREENSHOT_RESTRICTED), QStringList{picture, target} + options);
        if (!writer.waitForFinished(60000) || writer.exitStatus() != QProcess::NormalExit)
            return {};
        return {writer.exitCode(), QString::fromUtf8(writer.readAllStandardError())};
    }
}

// A write that the system refuses leaves the folder as it was: the file it was to replace keeps
// its content, a new name stays absent, and no temporary file is left. The log gives the system's
// reason. A disk that fills up refuses a write part-way; a share over its quota takes every write
// and refuses only when the data is synced, or when the file is closed.
TEST(ScreenshotWrite, AWriteThatTheSystemRefusesLeavesTheFolderAsItWas)
{
    const struct
    {
        const char* refusal;
        QStringList options;
        QString     share;
        QString     error;
        QString     reason;
    } cases[] = {
        // Room for 64 KiB, where the picture needs far more.
        {"disk full", {QStringLiteral("--room"), QStringLiteral("65536")}, {}, {}, QStringLiteral("File too large")},
        {"quota at sync", {}, QStringLiteral("sync"), QStringLiteral("EDQUOT"), QStringLiteral("Disk quota exceeded")},
        {"quota at close", {}, QStringLiteral("close"), QStringLiteral("EDQUOT"), QStringLiteral("Disk quota exceeded")},
        {"error at sync", {}, QStringLiteral("sync"), QStringLiteral("EIO"), QStringLiteral("Input/output error")},
    };
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("picture.png"));
    const QString folder  = work.filePath(QStringLiteral("shots"));
    const QString kept    = folder + QStringLiteral("/keep.png");
    ASSERT_TRUE(noise().save(picture));
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const auto& row : cases)
        for (const QString name : {QStringLiteral("keep.png"), QStringLiteral("new.png")})
        {
            QFile::remove(folder + QStringLiteral("/new.png"));
            ASSERT_TRUE(writeFile(kept, "old evidence"));
            const std::string what = std::string(row.refusal) + ", " + name.toStdString();
            const ChildWrite  run  = writeInChild(picture, folder + QLatin1Char('/') + name, row.options, folder, row.share, row.error);
            EXPECT_EQ(run.exitCode, 1) << what << "\n" << run.log.toStdString();
            EXPECT_TRUE(run.log.contains(QStringLiteral("Failed to save screenshot")) && run.log.contains(row.reason))
                << what << "\n" << run.log.toStdString();
            EXPECT_EQ(listing(folder), QStringList{QStringLiteral("keep.png")}) << what;
            EXPECT_EQ(contentOf(kept), "old evidence") << what;
        }
}

// Some file systems cannot sync at all and say so; a screenshot is saved there all the same.
TEST(ScreenshotWrite, AFileSystemThatCannotSyncStillTakesTheScreenshot)
{
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("picture.png"));
    const QString kept    = work.filePath(QStringLiteral("keep.png"));
    ASSERT_TRUE(noise().save(picture));
    for (const QString error : {QStringLiteral("EINVAL"), QStringLiteral("ENOTSUP")})
    {
        ASSERT_TRUE(writeFile(kept, "old evidence"));
        const ChildWrite run = writeInChild(picture, kept, {}, work.path(), QStringLiteral("sync"), error);
        EXPECT_EQ(run.exitCode, 0) << error.toStdString() << "\n" << run.log.toStdString();
        EXPECT_EQ(QImage(kept).convertToFormat(QImage::Format_RGB32), noise()) << error.toStdString();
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

// A replaced file keeps its owner and group where the writer may give them: root keeps both, also
// for the file that a link points to; an ordinary user keeps a group of theirs, so that a shared
// evidence folder stays readable to its group. Where the group cannot be kept, the file is saved
// all the same, as the user's own.
TEST(ScreenshotWrite, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other owners are made only as root";
    constexpr uid_t kRoot = 0, kNobody = 65534;
    constexpr gid_t kUsers = 100, kNoGroup = 65534;
    const QStringList inUsers{QStringLiteral("--user"), QStringLiteral("65534:65534,100")};
    const struct
    {
        const char* writer;
        QStringList options;
        uid_t       owner;
        mode_t      mode;
        bool        throughLink;
        uid_t       ownerAfter;
        gid_t       groupAfter;
    } cases[] = {
        {"root", {}, kNobody, 0640, false, kNobody, kUsers},
        {"root, through a link", {}, kNobody, 0640, true, kNobody, kUsers},
        {"the owner, in the file's group", inUsers, kNobody, 0640, false, kNobody, kUsers},
        {"another user of the file's group", inUsers, kRoot, 0660, false, kNobody, kUsers},
        {"the owner, no longer in the file's group", {QStringLiteral("--user"), QStringLiteral("65534:65534")}, kNobody, 0640, false, kNobody, kNoGroup},
    };
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("picture.png"));
    const QString folder  = work.filePath(QStringLiteral("shared"));
    const QString own     = folder + QStringLiteral("/own.png");
    const QString link    = folder + QStringLiteral("/link.png");
    ASSERT_TRUE(noise().save(picture));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(picture).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);

    for (const auto& row : cases)
    {
        QFile::remove(link);
        ASSERT_TRUE(writeFile(own, "old evidence"));
        ASSERT_EQ(::chown(QFile::encodeName(own).constData(), row.owner, kUsers), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), row.mode), 0);
        if (row.throughLink)
            ASSERT_TRUE(QFile::link(QStringLiteral("own.png"), link));

        const ChildWrite run = writeInChild(picture, row.throughLink ? link : own, row.options);
        EXPECT_EQ(run.exitCode, 0) << row.writer << "\n" << run.log.toStdString();
        struct stat after;
        ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &after), 0);
        EXPECT_EQ(after.st_uid, row.ownerAfter) << row.writer;
        EXPECT_EQ(after.st_gid, row.groupAfter) << row.writer;
        EXPECT_EQ(after.st_mode & 07777, row.mode) << row.writer;
        EXPECT_EQ(QImage(own).convertToFormat(QImage::Format_RGB32), noise()) << row.writer;
        EXPECT_EQ(QFileInfo(link).isSymLink(), row.throughLink) << row.writer;
    }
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
