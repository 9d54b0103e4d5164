/*
 * Checks the logging set up by setUpLogging: Qt messages sent through qtMessageHandler become file
 * lines that carry the category and level. Lines at info and above reach the file immediately, and
 * a fatal message is written before the process dies. First messages from many threads arrive
 * together, the file rotates at 5 MiB keeping five older files, and a log file that cannot be
 * opened leaves logging on the console. Each test installs the handler before setting up logging
 * and stops forwarding at the end, so no later test writes into its files.
 */
#include "Logging.hpp"

#include "TemporaryHome.hpp"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

using namespace SecuredPlayer;
using ShellTest::hasLineEndingWith;
using ShellTest::readLines;

namespace
{
    // 5 * 1024 * 1024 = 5,242,880 bytes, the size no log file may exceed.
    constexpr qint64 kMaxFileSize = 5 * 1024 * 1024;

    class LoggingTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            qInstallMessageHandler(qtMessageHandler);
            // The name given here names the log files, e.g. VemoMediaPlayer.log and
            // VemoMediaPlayer.1.log.
            logging = setUpLogging(QStringLiteral("VemoMediaPlayer"));
        }

        // Stops forwarding so Qt messages from later tests do not reach this test's loggers.
        void TearDown() override { stopForwardingQtMessages(); }

        // Forces buffered lines below info into the file before it is read.
        void flush() { spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); }); }

        ShellTest::TemporaryHome home;
        LogSetup                 logging;
    };

    // Calls the handler directly, as Qt would, with a chosen category; nullptr stands for no
    // category.
    void sendMessage(QtMsgType type, const char* category, const QString& text)
    {
        const QMessageLogContext context("Source.cpp", 1, "function", category);
        qtMessageHandler(type, context, text);
    }
}

TEST_F(LoggingTest, QtMessagesReachTheFileAsCategoryAndTextAtTheirLevel)
{
    EXPECT_TRUE(logging.fileError.empty()) << logging.fileError;

    sendMessage(QtDebugMsg, nullptr, "no category");
    sendMessage(QtInfoMsg, "default", "information");
    sendMessage(QtWarningMsg, "qml", "x");
    // An unknown type leaves no line: five messages are sent but four lines are expected.
    sendMessage(static_cast<QtMsgType>(42), "default", "of no known type");
    // A critical message flushes the file at once, with everything before it.
    sendMessage(QtCriticalMsg, "default", QStringLiteral("Привет"));

    const std::vector<std::string> lines = readLines(home.logFile());
    ASSERT_EQ(lines.size(), 4u);
    // A missing category prints as empty brackets after the level.
    const std::regex layout(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[qt\] \[debug\] \[\] no category)");
    EXPECT_TRUE(std::regex_match(lines[0], layout)) << lines[0];
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [info] [default] information"));
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [warning] [qml] x"));
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [critical] [default] Привет"));
}

TEST_F(LoggingTest, LinesFromInfoUpAreInTheFileAsSoonAsTheyAreWritten)
{
    // Nothing flushes here: each line must be in the file when the call returns.
    logging.logger->info("App exited with code {}", 143);
    // Read without a flush, so the line must already be on disk.
    EXPECT_TRUE(hasLineEndingWith(readLines(home.logFile()), "[default] [info] App exited with code 143"));
    sendMessage(QtInfoMsg, "default", "Validation result  kVerified");
    EXPECT_TRUE(hasLineEndingWith(readLines(home.logFile()), "[qt] [info] [default] Validation result  kVerified"));
    sendMessage(QtWarningMsg, "qml", "a warning");
    EXPECT_TRUE(hasLineEndingWith(readLines(home.logFile()), "[qt] [warning] [qml] a warning"));
}

TEST_F(LoggingTest, FatalMessageIsInTheFileBeforeTheProcessEnds)
{
    // EXPECT_DEATH runs qFatal in a child process; the parent then finds the child's line, logged
    // at critical, in the shared file.
    EXPECT_DEATH(qFatal("cannot go on"), "");
    EXPECT_TRUE(hasLineEndingWith(readLines(home.logFile()), "[qt] [critical] [default] cannot go on"));
}

TEST_F(LoggingTest, FirstMessagesOfManyThreadsAtOnceAllArriveThroughOneLogger)
{
    constexpr int            kThreads = 16;
    // Each thread waits until all 16 have started, so their first messages go out as close
    // together as possible.
    std::atomic<int>         ready{0};
    std::atomic<bool>        go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back([&, i] {
            ++ready;
            while (!go)
                std::this_thread::yield();
            qDebug("first message of thread %d", i);
        });
    }
    while (ready < kThreads)
        std::this_thread::yield();
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    flush();

    const std::vector<std::string> lines = readLines(home.logFile());
    // Exactly 16 lines: no message was lost or doubled while the threads raced.
    EXPECT_EQ(lines.size(), std::size_t(kThreads));
    for (int i = 0; i < kThreads; ++i)
        EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [debug] [default] first message of thread " + std::to_string(i))) << i;
}

TEST_F(LoggingTest, FileRotatesAtFiveMebibytesAndKeepsFiveOlderFiles)
{
    const QString padding(1000, u'x');
    int           count = 0;
    // Assuming about 1050 bytes per line, this writes 7 × 5,242,880 bytes' worth: the loop stops
    // at count 34953, since 34952 × 1050 = 36,699,600 is still below 36,700,160. That is more than
    // the six files can keep, so the oldest is dropped.
    for (; count * 1050 < 7 * kMaxFileSize; ++count)
        qDebug("%06d %s", count, qPrintable(padding));
    flush();

    const QDir folder = QFileInfo(home.logFile()).dir();
    // Exactly the current file and five older ones, numbered 1 to 5.
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name),
              QStringList({"VemoMediaPlayer.1.log", "VemoMediaPlayer.2.log", "VemoMediaPlayer.3.log",
                           "VemoMediaPlayer.4.log", "VemoMediaPlayer.5.log", "VemoMediaPlayer.log"}));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        EXPECT_LE(file.size(), kMaxFileSize) << file.fileName().toStdString();

    // The newest older file ends where the current file begins, and the current one holds the last line.
    const std::regex  number(R"(\[default\] (\d{6}) x+$)");
    auto numberOf = [&number](const std::string& line) {
        std::smatch match;
        return std::regex_search(line, match, number) ? std::stoi(match[1]) : -1;
    };
    const std::vector<std::string> current = readLines(home.logFile());
    const std::vector<std::string> newest  = readLines(folder.filePath("VemoMediaPlayer.1.log"));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(newest.empty());
    // No line is lost at rotation: the current file begins with the number after the one that ends
    // VemoMediaPlayer.1.log.
    EXPECT_EQ(numberOf(newest.back()) + 1, numberOf(current.front()));
    EXPECT_EQ(numberOf(current.back()), count - 1);
}

TEST(LoggingSetUpTest, LogFileThatCannotBeOpenedLeavesTheConsole)
{
    const ShellTest::TemporaryHome home;
    // A folder at the log file's path, so the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(home.logFile()));  // a folder where the file should be

    qInstallMessageHandler(qtMessageHandler);
    const LogSetup logging = setUpLogging(QStringLiteral("VemoMediaPlayer"));
    EXPECT_FALSE(logging.fileError.empty());
    // Only one sink remains, which the test's name says is the console.
    EXPECT_EQ(logging.logger->sinks().size(), 1u);

    qWarning("still logging");
    // The "qt" logger writes to the same sinks, so forwarded Qt messages still appear.
    EXPECT_EQ(spdlog::get("qt")->sinks(), logging.logger->sinks());
    // No fixture here, so forwarding is stopped by hand.
    stopForwardingQtMessages();
}
