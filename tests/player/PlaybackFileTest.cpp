#include "LogCapture.hpp"
#include "PlaybackFile.hpp"
#include "TestMedia.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using OFXParser::FileIdentity;
using PlayerTest::replaceWithACopy;
using SecuredPlayer::PlaybackFile;

namespace
{
    // The file that a playback URL opens now.
    FileIdentity opensTo(const QUrl& url)
    {
        return FileIdentity::ofPath(url.toLocalFile());
    }
}

// Pipelines open the player's open file by a name of its own: whatever comes to the path later,
// the name still opens the file that was chosen.
TEST(PlaybackFile, PipelinesOpenTheOpenFileWhateverComesToItsPath)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.mp4"));
    replaceWithACopy(path, PlayerTest::media().twoStretches);
    const PlaybackFile file   = PlaybackFile::open(path);
    const FileIdentity chosen = FileIdentity::ofPath(path);
    ASSERT_TRUE(file.isOpen());
    EXPECT_TRUE(file.isBoundToOpenFile());
    EXPECT_EQ(file.url(), QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(file.descriptor())));
    EXPECT_EQ(file.path(), path);

    replaceWithACopy(path, PlayerTest::media().hevcSilent);
    EXPECT_EQ(opensTo(file.url()), chosen);
    EXPECT_EQ(file.identity(), chosen);
}

// Only a regular file is opened, at once: a folder, a named pipe without a writer and a
// missing file are refused, and nothing is there for a pipeline to open.
TEST(PlaybackFile, RefusesAnythingButARegularFile)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.mp4"));
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {folder.path(), pipe, folder.filePath(QStringLiteral("missing.mp4")), QString()})
    {
        const PlaybackFile file = PlaybackFile::open(path);
        EXPECT_FALSE(file.isOpen()) << path.toStdString();
        EXPECT_TRUE(file.url().isEmpty()) << path.toStdString();
    }
}

// Where the system names no open files, pipelines open the path, and playback reads whatever the
// path names; that is logged once.
TEST(PlaybackFile, WithoutNamesForOpenFilesPlaybackFollowsThePath)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.mp4"));
    replaceWithACopy(path, PlayerTest::media().twoStretches);
    const QString noNames = folder.filePath(QStringLiteral("no-such-folder"));

    LogCapture         log;
    const PlaybackFile file = PlaybackFile::open(path, noNames);
    ASSERT_TRUE(file.isOpen());
    EXPECT_FALSE(file.isBoundToOpenFile());
    EXPECT_EQ(file.url(), QUrl::fromLocalFile(path));
    replaceWithACopy(path, PlayerTest::media().hevcSilent);
    EXPECT_EQ(file.identity(), FileIdentity::ofPath(path));
    EXPECT_NE(file.identity(), FileIdentity::ofDescriptor(file.descriptor()));

    PlaybackFile::open(path, noNames);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Playback is bound by path")).size(), 1) << log.all().toStdString();
}

// A hold on the file of a playback URL keeps that file for pipelines after the player has let
// its own go; a URL of a plain path is kept as it stands.
TEST(PlaybackFile, AHoldKeepsTheFileAfterThePlayerLetsItsOwnGo)
{
    PlaybackFile       file   = PlaybackFile::open(PlayerTest::media().twoStretches);
    const FileIdentity chosen = file.identity();
    const PlaybackFile held   = PlaybackFile::hold(file.url());
    ASSERT_TRUE(held.isOpen());
    EXPECT_NE(held.descriptor(), file.descriptor());
    file = PlaybackFile();
    EXPECT_EQ(opensTo(held.url()), chosen);

    const QUrl         plain = QUrl::fromLocalFile(PlayerTest::media().hevcSilent);
    const PlaybackFile asItStands = PlaybackFile::hold(plain);
    EXPECT_FALSE(asItStands.isOpen());
    EXPECT_EQ(asItStands.url(), plain);
}

// A hold that cannot be made hands on nothing: an unheld number could by then name another
// file that the process opened meanwhile. Too many open files, or a number that is not open.
TEST(PlaybackFile, AHoldThatFailsHandsOnNoName)
{
    const PlaybackFile file = PlaybackFile::open(PlayerTest::media().twoStretches);
    ASSERT_TRUE(file.isOpen());
    struct rlimit limit = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);

    LogCapture log;
    {
        // No descriptor left: the limit is put where the descriptors in use already reach it.
        struct rlimit lowered = limit;
        lowered.rlim_cur      = static_cast<rlim_t>(file.descriptor()) + 1;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        std::vector<int> filler;
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY))
            filler.push_back(fd);
        const PlaybackFile held = PlaybackFile::hold(file.url());
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        for (const int fd : filler)
            ::close(fd);
        EXPECT_FALSE(held.isOpen());
        EXPECT_TRUE(held.url().isEmpty()) << held.url().toString().toStdString();
    }
    const PlaybackFile closed = PlaybackFile::hold(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(limit.rlim_cur + 7)));
    EXPECT_FALSE(closed.isOpen());
    EXPECT_TRUE(closed.url().isEmpty());
    EXPECT_EQ(log.lines().filter(QStringLiteral("Failed to hold the open file")).size(), 2) << log.all().toStdString();
}
