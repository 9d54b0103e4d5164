#include "TemporaryHome.hpp"
#include "X11Windows.hpp"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <regex>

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
    // closes its window once it shows, and waits for the program to end.
    ProgramRun runProgram(const ShellTest::TemporaryHome& home, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LANG", "C");
        // A fresh home each time: the plug-in registry is shared instead of made at every start.
        environment.insert("GST_REGISTRY", TEST_GSTREAMER_REGISTRY);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.remove(name);

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(SECURED_PLAYER_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForStarted());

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
