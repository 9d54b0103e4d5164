/*
 * Runs SecuredPlayer::runApplication on a main QML file written into a temporary home, then checks
 * the log file it writes. A reporting QML file logs the initial file and the version it sees, then
 * quits. The parameterised cases cover no arguments, a relative path and two paths. Other tests
 * check that a QML file that fails to load ends with -1 and that a message sent after the run
 * never reaches the file.
 */
#include "Application.hpp"

#include "TemporaryHome.hpp"

#include <QFile>
#include <QUrl>

#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using ShellTest::hasLineEndingWith;
using ShellTest::readLines;

namespace
{
    // Reports what the main QML file sees, then ends the event loop as a normal close does.
    constexpr char kReportingQml[] = R"(import QtQml
QtObject {
    Component.onCompleted: {
        console.info("initialFile=" + initialFile + " applicationVersion=" + applicationVersion)
        Qt.quit()
    }
}
)";

    // Setting a property that Window lacks makes loading fail, and Qt's warning names the
    // property.
    constexpr char kBrokenQml[] = R"(import QtQuick
Window {
    noSuchProperty: 1
}
)";

    // The first line of every run: a millisecond timestamp, the default logger at info, and a
    // 40-digit lowercase hex commit.
    const std::regex kStartLine(
        R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[default\] \[info\] Application commit version: [0-9a-f]{40})");

    class ApplicationTest : public ::testing::Test
    {
    protected:
        // Uses EXPECT, not ASSERT, because gtest's ASSERT only works in functions that return
        // void.
        QUrl writeQml(const char* text)
        {
            const QString path = home.path() + QStringLiteral("/main.qml");
            QFile         file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
            return QUrl::fromLocalFile(path);
        }

        // argv points into the strings of `arguments`, which outlive the call; the trailing
        // nullptr follows the argv convention and is not counted in argc.
        int run(std::vector<std::string> arguments, const QUrl& mainQml)
        {
            arguments.insert(arguments.begin(), "secured_player");
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            int argc = int(arguments.size());
            return SecuredPlayer::runApplication(argc, argv.data(), mainQml);
        }

        std::vector<std::string> logLines()
        {
            // Flushes every spdlog logger so buffered debug lines are in the file before it is
            // read.
            spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
            return readLines(home.logFile());
        }

        ShellTest::TemporaryHome home;
    };

    // loggedUrl is how the debug line prints the initial QUrl; seenUrl is the string the QML side
    // receives.
    struct ArgumentsCase
    {
        std::string              name;
        std::vector<std::string> arguments;
        std::string              loggedUrl;
        std::string              seenUrl;
    };

    // gtest uses this to print a parameter, so failures show the case's name instead of its bytes.
    void PrintTo(const ArgumentsCase& parameters, std::ostream* stream)
    {
        *stream << parameters.name;
    }

    class ApplicationArgumentsTest : public ApplicationTest, public ::testing::WithParamInterface<ArgumentsCase>
    {
    };
}

TEST_P(ApplicationArgumentsTest, LogsStartFirstFileToOpenAndExitLast)
{
    const ArgumentsCase& parameters = GetParam();
    EXPECT_EQ(run(parameters.arguments, writeQml(kReportingQml)), 0);

    const std::vector<std::string> lines = logLines();
    // At least the start line, the initialFile debug line, the QML report and the exit line.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(std::regex_match(lines.front(), kStartLine)) << lines.front();
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [debug] [default] initialFile: QUrl(\"" + parameters.loggedUrl + "\")"));
    EXPECT_TRUE(hasLineEndingWith(lines, "[qt] [info] [qml] initialFile=" + parameters.seenUrl + " applicationVersion=1.0"));
    // The exit line must be the last line of the file.
    EXPECT_TRUE(hasLineEndingWith({lines.back()}, "[default] [info] App exited with code 0")) << lines.back();
}

// A relative argument stays relative, as "file:clip.mp4"; with two paths only the first becomes
// the initial file. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ApplicationArgumentsTest,
    ::testing::Values(ArgumentsCase{"None", {}, "", ""},
                      ArgumentsCase{"RelativePath", {"clip.mp4"}, "file:clip.mp4", "file:clip.mp4"},
                      ArgumentsCase{"TwoPaths", {"/videos/first.mp4", "/videos/second.mp4"}, "file:///videos/first.mp4",
                                    "file:///videos/first.mp4"}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

TEST_F(ApplicationTest, MainQmlThatFailsToLoadEndsWithMinusOne)
{
    EXPECT_EQ(run({}, writeQml(kBrokenQml)), -1);

    const std::vector<std::string> lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines.front(), kStartLine)) << lines.front();
    EXPECT_TRUE(hasLineEndingWith({lines.back()}, "[default] [info] App exited with code -1")) << lines.back();
    // The load error must reach the file as a Qt warning that mentions the bad property.
    const bool reported = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("[qt] [warning]") != std::string::npos && line.find("noSuchProperty") != std::string::npos;
    });
    EXPECT_TRUE(reported);
}

TEST_F(ApplicationTest, NoMessageIsLoggedAfterTheEnd)
{
    EXPECT_EQ(run({}, writeQml(kReportingQml)), 0);
    // Logged after runApplication has returned.
    qWarning("after the end");

    const std::vector<std::string> lines = logLines();
    ASSERT_FALSE(lines.empty());
    // The exit line is still last, so the message sent after the end left no line in the file.
    EXPECT_TRUE(hasLineEndingWith({lines.back()}, "App exited with code 0")) << lines.back();
}
