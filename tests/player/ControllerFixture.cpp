/*
 * Implements the fixture's helpers for waiting and opening files. waitFor processes events while
 * it polls a condition, and waitForBackgroundTasks blocks on the global pool without processing
 * any event. settleBackgroundTasks combines the two in a fixed order: it lets the tasks end first
 * and then delivers what they posted. Each fixture makes its controller with the test root's PEM.
 * open() waits for both a load result and a verdict, and attachOutputs() waits for a first frame.
 */
#include "ControllerFixture.hpp"

#include "Probes.hpp"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

namespace PlayerTest
{
    bool waitFor(const std::function<bool()>& condition, int timeoutMs)
    {
        return QTest::qWaitFor(condition, timeoutMs);
    }

    // The parser and the screenshot writer run their tasks on the global pool.
    bool waitForBackgroundTasks(int timeoutMs)
    {
        return QThreadPool::globalInstance()->waitForDone(timeoutMs);
    }

    bool settleBackgroundTasks()
    {
        if (!waitForBackgroundTasks())
            return false;
        // This runs only after the pool is done, because a task that was still running could post
        // results after this delivery had passed.
        QCoreApplication::sendPostedEvents();
        return true;
    }

    // home is declared before controller, so the temporary home already exists when the controller
    // is made and still exists when the controller is destroyed.
    ControllerTest::ControllerTest()
        : controller(std::make_unique<PlayerController>(media().rootPem))
    {
    }

    bool ControllerTest::hasVerdict() const
    {
        const auto status = controller->verificationStatus();
        // Idle, Parsing and InProgress fall outside these three, so a controller in any of those
        // states has no verdict yet.
        return status == VerificationStatusClass::NotSigned || status == VerificationStatusClass::Tampered ||
               status == VerificationStatusClass::Verified;
    }

    QMediaPlayer& ControllerTest::mediaPlayer()
    {
        return SecuredPlayer::PlayerControllerProbe::player(*controller);
    }

    void ControllerTest::open(const QString& path)
    {
        controller->changeSource(QUrl::fromLocalFile(path));
        ASSERT_TRUE(waitFor([this] {
            const auto source = controller->sourceStatus();
            // Unsupported also ends the wait, so a file that is not media still lets open() return
            // once its verdict is in.
            return hasVerdict() && (source == SourceStatusClass::Valid || source == SourceStatusClass::Unsupported);
        })) << "source " << controller->sourceStatus() << ", verification " << controller->verificationStatus();
    }

    void ControllerTest::attachOutputs()
    {
        controller->setOutputs(&sink, &audio);
        ASSERT_TRUE(waitFor([this] { return sink.videoFrame().isValid(); }));
    }
}
