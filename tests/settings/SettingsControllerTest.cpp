/*
 * Checks the settings store that SettingsController keeps in an SQLite file under the data home.
 * It covers the first run with its defaults, folders read back after a new controller opens the
 * file, and a URL that is not a local file. It also covers a file that is not a database, a folder
 * that cannot be made, and a database locked by another connection. Qt messages go into a list so
 * that each test can count the debug and warning lines the controller writes.
 */
#include "SettingsController.hpp"

#include "TemporaryHome.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

using SecuredPlayer::SettingsController;

namespace
{
    // Folders compare and print by their paths.
    std::string pathOf(const QDir& folder)
    {
        return folder.path().toStdString();
    }

    // One Qt message as the handler received it, kept so tests can check its type and exact text.
    struct Message
    {
        QtMsgType type;
        QString   text;
    };
    // A global because qInstallMessageHandler takes a plain function with no context; SetUp clears
    // it so each test counts only its own messages.
    std::vector<Message> messages;

    void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        messages.push_back({type, text});
    }

    // The settings store as the program has it: an application named after the program, in a
    // home whose path is not ASCII.
    class SettingsControllerTest : public ::testing::Test
    {
    protected:
        // The fixture's members, including the QCoreApplication, are built before SetUp, so only
        // messages from the test body are recorded.
        void SetUp() override
        {
            messages.clear();
            qInstallMessageHandler(recordMessage);
        }

        // Puts Qt's default handler back so later tests do not append to the list.
        void TearDown() override { qInstallMessageHandler(nullptr); }

        // The store is expected in a folder named like argv[0] under the temporary home's data
        // folder.
        QString dataFolder() const { return home.dataHome() + QStringLiteral("/secured_player"); }
        QString databasePath() const { return dataFolder() + QStringLiteral("/vemo_media_player_settings.db"); }
        QString pictures() const { return home.path() + QStringLiteral("/Pictures"); }
        // The movies folder of the XDG layout.
        QString movies() const { return home.path() + QStringLiteral("/Videos"); }

        // The number of recorded messages of one type since SetUp.
        int count(QtMsgType type) const
        {
            return int(std::count_if(messages.begin(), messages.end(), [type](const Message& m) { return m.type == type; }));
        }

        // Declared before the application, so it is built first and destroyed after it.
        ShellTest::TemporaryHome home{"домашняя папка"};
        // QCoreApplication keeps references to argc and argv, so both are members that live as
        // long as it does.
        int                      argc   = 1;
        // 14 characters plus the terminating NUL fill the 15 bytes.
        char                     name[15] = "secured_player";
        char*                    argv[2]  = {name, nullptr};
        QCoreApplication         application{argc, argv};
    };
}

TEST_F(SettingsControllerTest, FirstRunCreatesTheDatabaseAndGivesPicturesAndMovies)
{
    const SettingsController settings;

    ASSERT_TRUE(QFile::exists(databasePath()));
    // Exactly one message, the debug line naming the new file, so a first run writes no warning.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, QtDebugMsg);
    EXPECT_EQ(messages[0].text, QStringLiteral("Database created at: \"%1\"").arg(databasePath()));

    EXPECT_EQ(pathOf(settings.screenshotFolder()), pathOf(QDir(pictures())));
    EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(movies())));

    const SQLite::Database database(databasePath().toStdString());
    // The table that holds the two folders.
    EXPECT_TRUE(database.tableExists("paths"));
}

TEST_F(SettingsControllerTest, FoldersSurviveARestart)
{
    const QString screenshots = home.path() + QStringLiteral("/Снимки экрана");
    // A folder that need not exist, to show that the store keeps it anyway.
    const QString videos      = QStringLiteral("/media/Видео/2024");
    {
        SettingsController settings;
        settings.setScreenshotFolder(QUrl::fromLocalFile(screenshots));
        // Set twice: only the later value must survive, as one row per folder.
        settings.setVideoFolder(QUrl::fromLocalFile(QStringLiteral("/media/earlier")));
        settings.setVideoFolder(QUrl::fromLocalFile(videos));
    }
    const SettingsController settings;
    EXPECT_EQ(pathOf(settings.screenshotFolder()), pathOf(QDir(screenshots)));
    EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(videos)));  // kept although it does not exist
    EXPECT_EQ(count(QtWarningMsg), 0);

    const SQLite::Database database(databasePath().toStdString());
    // Rows by id: id 0 is the screenshot folder and id 1 is the video folder.
    SQLite::Statement      rows(database, "SELECT id, value FROM paths ORDER BY id");
    std::vector<std::pair<int, std::string>> stored;
    while (rows.executeStep())
        stored.emplace_back(rows.getColumn(0).getInt(), rows.getColumn(1).getString());
    EXPECT_EQ(stored, (std::vector<std::pair<int, std::string>>{{0, screenshots.toStdString()}, {1, videos.toStdString()}}));
}

TEST_F(SettingsControllerTest, FolderThatIsNotALocalFileFallsBackToTheDefault)
{
    SettingsController settings;
    // An https URL has no local path, so the getter falls back to the Videos default.
    settings.setVideoFolder(QUrl(QStringLiteral("https://example.com/videos/")));
    EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(movies())));
}

TEST_F(SettingsControllerTest, DatabaseThatIsNotADatabaseIsLeftAloneAndDefaultsServe)
{
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    // 4096 bytes that SQLite cannot open as a database.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char(i * 7 + 3));
    {
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    {
        SettingsController settings;
        // Opening fails with exactly one warning, written while the controller is built.
        EXPECT_EQ(count(QtWarningMsg), 1);
        // With no usable store this set has no effect, and both folders stay at their defaults.
        settings.setVideoFolder(QUrl::fromLocalFile(QStringLiteral("/media/videos")));
        EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(movies())));
        EXPECT_EQ(pathOf(settings.screenshotFolder()), pathOf(QDir(pictures())));
    }
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The controller neither rewrote nor replaced the file: its bytes are unchanged.
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(SettingsControllerTest, DatabaseThatCannotBeCreatedGivesDefaults)
{
    // A file where the settings folder should be.
    ASSERT_TRUE(QDir().mkpath(home.dataHome()));
    // A plain file named like the settings folder, so the folder, and the database in it, cannot
    // be made.
    QFile blocker(dataFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsController settings;
    // One warning at construction; the later set is ignored and the default serves.
    EXPECT_EQ(count(QtWarningMsg), 1);
    settings.setScreenshotFolder(QUrl::fromLocalFile(QStringLiteral("/media/shots")));
    EXPECT_EQ(pathOf(settings.screenshotFolder()), pathOf(QDir(pictures())));
}

TEST_F(SettingsControllerTest, StoreWorksAgainAfterAFailedWriteAndRead)
{
    SettingsController settings;
    settings.setVideoFolder(QUrl::fromLocalFile(QStringLiteral("/media/first")));
    {
        SQLite::Database other(databasePath().toStdString(), SQLite::OPEN_READWRITE);
        // A second connection holds an exclusive lock, so the controller can neither write nor
        // read.
        other.exec("BEGIN EXCLUSIVE");
        // The write fails (first warning) and the read fails (second warning), and the read gives
        // the default.
        settings.setVideoFolder(QUrl::fromLocalFile(QStringLiteral("/media/second")));
        EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(movies())));
        EXPECT_EQ(count(QtWarningMsg), 2);
        // Releases the lock; the failed write left nothing behind.
        other.exec("ROLLBACK");
    }
    // The first value is read back because the second was never stored.
    EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(QStringLiteral("/media/first"))));
    settings.setVideoFolder(QUrl::fromLocalFile(QStringLiteral("/media/third")));
    EXPECT_EQ(pathOf(settings.videoFolder()), pathOf(QDir(QStringLiteral("/media/third"))));
    // Still two warnings: once the lock is gone, writing and reading succeed without new ones.
    EXPECT_EQ(count(QtWarningMsg), 2);
}
