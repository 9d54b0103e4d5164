/*
 * Checks that a TerminationSignals object delivers SIGINT, SIGTERM and SIGHUP as its received
 * signal on the Qt event loop and brings back the default handler after the first signal. It also
 * checks that a signal ignored at start stays ignored and that earlier handlers return when the
 * object is destroyed. The fixture's QCoreApplication supplies the loop, and dispositionOf reads a
 * handler without changing it.
 */
#include "TerminationSignals.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

using SecuredPlayer::TerminationSignals;

namespace
{
    using Handler = void (*)(int);

    Handler dispositionOf(int signalNumber)
    {
        struct sigaction action{};
        // A null new action makes sigaction only report the current disposition.
        sigaction(signalNumber, nullptr, &action);
        return action.sa_handler;
    }

    // Each test runs in a process of its own, as signal dispositions are process-wide.
    class TerminationSignalsTest : public ::testing::Test
    {
    protected:
        // The number that `received` brings once the event loop runs, or none within the guard time.
        std::optional<int> receive(const TerminationSignals& termination)
        {
            std::optional<int> received;
            QEventLoop         loop;
            QObject::connect(&termination, &TerminationSignals::received, &loop, [&](int number) {
                received = number;
                loop.quit();
            });
            // The guard time: after ten seconds the loop ends with received still empty, so the
            // comparison fails instead of hanging.
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
            return received;
        }

        int              argc    = 1;
        char             name[6] = "tests";
        char*            argv[2] = {name, nullptr};
        QCoreApplication application{argc, argv};
    };

    class TerminationSignalTest : public TerminationSignalsTest, public ::testing::WithParamInterface<int>
    {
    };

    void otherHandler(int) {}
}

TEST_P(TerminationSignalTest, SignalArrivesOnTheEventLoopOnceAndASecondOneEndsTheProcess)
{
    const int          signalNumber = GetParam();
    TerminationSignals termination;
    ASSERT_EQ(std::raise(signalNumber), 0);
    EXPECT_EQ(receive(termination), signalNumber);

    // The default is back: a shut-down that hangs still ends on the next signal.
    EXPECT_EQ(dispositionOf(signalNumber), SIG_DFL);
    // EXPECT_EXIT runs the raise in a child process, so the restored default disposition kills
    // that child and not the test binary.
    EXPECT_EXIT(std::raise(signalNumber), ::testing::KilledBySignal(signalNumber), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(TerminationSignals::nameOf(info.param));
                         });

TEST_F(TerminationSignalsTest, SignalIgnoredAtStartStaysIgnoredAndEarlierHandlersComeBack)
{
    // These are set before construction, so the object starts with an ignored SIGHUP and a foreign
    // SIGTERM handler.
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, otherHandler);
    {
        const TerminationSignals termination;
        EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
        EXPECT_NE(dispositionOf(SIGTERM), otherHandler);
    }
    EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(dispositionOf(SIGTERM), otherHandler);
    // SIGINT was at its default before the object existed, so destruction leaves it at the
    // default.
    EXPECT_EQ(dispositionOf(SIGINT), SIG_DFL);
}
