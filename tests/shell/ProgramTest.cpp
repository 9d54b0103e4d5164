#include "TemporaryHome.hpp"
#include "X11Windows.hpp"

#include "TempDir.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <regex>

#include <signal.h>

using ShellTest::hasLineEndingWith;
using ShellTest::readLines;

namespace
{
    // Only catches a hang: many programs starting at once take tens of seconds to show.
    constexpr auto kTimeout     = std::chrono::seconds(120);
    constexpr char kWindowTitle[] = "Vemo Media Player \u2014 1.0";

    const std::regex kStartLine(
        R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[default\] \[info\] Application commit version: [0-9a-f]{40})");

    struct ProgramRun
    {
        bool       windowClosed = false;
        int        exitCode     = -1000;
        QByteArray output;
    };

    // Starts the program on this test's X server in an English environment and a temporary home,
    // with the termination signals at their defaults, as a terminal starts it.
    void startProgram(QProcess& program, const ShellTest::TemporaryHome& home, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_MEDIA_BACKEND", "gstreamer");
        environment.insert("LANG", "C");
        // A fresh home each time: the plug-in registry is shared instead of made at every start.
        environment.insert("GST_REGISTRY", TEST_GSTREAMER_REGISTRY);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.remove(name);

        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setChildProcessModifier([] {
            for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
                std::signal(signalNumber, SIG_DFL);
        });
        program.start(QStringLiteral(SECURED_PLAYER_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForStarted());
    }

    // Starts the program, closes its window once it shows, and waits for the program to end.
    ProgramRun runProgram(const ShellTest::TemporaryHome& home, const QStringList& arguments)
    {
        QProcess program;
        startProgram(program, home, arguments);

        ProgramRun run;
        run.windowClosed = ShellTest::closeWindowTitled(kWindowTitle, kTimeout);
        if (!run.windowClosed)
            program.kill();
        EXPECT_TRUE(program.waitForFinished(int(std::chrono::milliseconds(kTimeout).count())));
        run.output = program.readAll();
        if (program.exitStatus() == QProcess::NormalExit)
            run.exitCode = program.exitCode();
        return run;
    }
}

TEST(ProgramTest, LogsItsRunsAndEndsWithZeroWhenItsWindowIsClosed)
{
    const ShellTest::TemporaryHome home;

    const ProgramRun first = runProgram(home, {"clip.mp4", "ignored.mp4"});
    ASSERT_TRUE(first.windowClosed) << first.output.toStdString();
    EXPECT_EQ(first.exitCode, 0) << first.output.toStdString();

    std::vector<std::string> lines = readLines(home.logFile());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines.front(), kStartLine)) << lines.front();
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [debug] [default] initialFile: QUrl(\"file:clip.mp4\")"));
    EXPECT_TRUE(hasLineEndingWith({lines.back()}, "[default] [info] App exited with code 0")) << lines.back();
    const std::vector<std::string> firstRun = lines;

    // A second run appends to the same file.
    const ProgramRun second = runProgram(home, {});
    ASSERT_TRUE(second.windowClosed) << second.output.toStdString();
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();

    lines = readLines(home.logFile());
    ASSERT_GT(lines.size(), firstRun.size());
    EXPECT_TRUE(std::equal(firstRun.begin(), firstRun.end(), lines.begin()));
    EXPECT_TRUE(std::regex_match(lines[firstRun.size()], kStartLine)) << lines[firstRun.size()];
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [debug] [default] initialFile: QUrl(\"\")"));
    EXPECT_TRUE(hasLineEndingWith({lines.back()}, "[default] [info] App exited with code 0")) << lines.back();
}

TEST(ProgramTest, StartsOnTheConsoleAloneWhenTheLogFileCannotBeOpened)
{
    const ShellTest::TemporaryHome home;
    ASSERT_TRUE(QDir().mkpath(home.logFile()));  // a folder where the file should be

    const ProgramRun run = runProgram(home, {});
    ASSERT_TRUE(run.windowClosed) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    const std::string output = run.output.toStdString();
    EXPECT_NE(output.find("[default] [info] Application commit version: "), std::string::npos) << output;
    EXPECT_NE(output.find("[default] [warning] Logging to the console only: "), std::string::npos) << output;
    EXPECT_NE(output.find("[default] [info] App exited with code 0"), std::string::npos) << output;
}

#ifdef DEMO_SCRIPT
namespace
{
    // The demonstration files of `scripts/run.sh --demo`, made once by the same script, signing tool
    // and development root, in a folder of this test's own.
    QString demoFile(const char* name)
    {
        static const std::unique_ptr<TestSupport::TempDir> folder = [] {
            auto made = std::make_unique<TestSupport::TempDir>();
            QProcess script;
            script.setProcessChannelMode(QProcess::MergedChannels);
            script.start(QStringLiteral("bash"), {QStringLiteral(DEMO_SCRIPT), QStringLiteral(SIGNING_TOOL),
                                                  QStringLiteral(DEVELOPMENT_ROOT), QString::fromStdString(made->File("demo"))});
            const bool finished = script.waitForFinished(300000);
            EXPECT_TRUE(finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0)
                << script.readAll().toStdString();
            return made;
        }();
        return QString::fromStdString(folder->File("demo/" + std::string(name)));
    }

    // Waits until a line of the log file ends with `end`, watching the file rather than polling it;
    // gives up when the program ends or after `timeout`.
    bool waitForLogLine(const QString& path, const std::string& end, const QProcess& program,
                        std::chrono::milliseconds timeout)
    {
        if (hasLineEndingWith(readLines(path), end))
            return true;
        bool               found = false;
        QEventLoop         loop;
        QFileSystemWatcher watcher({path});
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, [&] {
            found = hasLineEndingWith(readLines(path), end);
            if (found)
                loop.quit();
        });
        QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
        return found;
    }

    struct SignalCase
    {
        const char* name;
        int         signalNumber;
        const char* signalName;
        const char* file;
        const char* verdict;
    };

    void PrintTo(const SignalCase& parameters, std::ostream* stream)
    {
        *stream << parameters.name;
    }

    class ProgramSignalTest : public ::testing::TestWithParam<SignalCase>
    {
    protected:
        int              argc    = 1;
        char             name[6] = "tests";
        char*            argv[2] = {name, nullptr};
        QCoreApplication application{argc, argv};
    };
}

// The verdict is logged while the player runs; the signal then ends it as closing the window does.
TEST_P(ProgramSignalTest, EndsThroughTheNormalShutDownWithTheVerdictInTheLog)
{
    const SignalCase&              parameters = GetParam();
    const ShellTest::TemporaryHome home;
    const QString                  file = demoFile(parameters.file);
    ASSERT_TRUE(QFile::exists(file));
    // The program appends to the log file; made beforehand, it can be watched from the start.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(home.logFile()).path()));
    ASSERT_TRUE(QFile(home.logFile()).open(QIODevice::WriteOnly));

    QProcess program;
    startProgram(program, home, {file});
    // The verdict names its file.
    const std::string verdictLine =
        std::string("[qt] [info] [default] Validation result  ") + parameters.verdict + " \"" + file.toStdString() + '"';
    ASSERT_TRUE(waitForLogLine(home.logFile(), verdictLine, program, kTimeout)) << program.readAll().toStdString();

    ASSERT_EQ(::kill(pid_t(program.processId()), parameters.signalNumber), 0);
    ASSERT_TRUE(program.waitForFinished(int(std::chrono::milliseconds(kTimeout).count())));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const int exitCode = 128 + parameters.signalNumber;
    EXPECT_EQ(program.exitCode(), exitCode);

    const std::vector<std::string> lines = readLines(home.logFile());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines.front(), kStartLine)) << lines.front();
    EXPECT_TRUE(hasLineEndingWith(lines, verdictLine));
    EXPECT_TRUE(hasLineEndingWith(lines, std::string("[qt] [info] [default] ") +
                                             parameters.signalName + " received: ending the player"));
    EXPECT_TRUE(hasLineEndingWith({lines.back()}, "[default] [info] App exited with code " + std::to_string(exitCode)))
        << lines.back();
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ProgramSignalTest,
    ::testing::Values(SignalCase{"TerminateOnTheVerifiedDemo", SIGTERM, "SIGTERM", "verified.mp4", "kVerified"},
                      SignalCase{"InterruptOnTheTamperedDemo", SIGINT, "SIGINT", "tampered.mp4", "kTampered"},
                      SignalCase{"HangUpOnTheVerifiedDemo", SIGHUP, "SIGHUP", "verified.mp4", "kVerified"}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });
#endif
