// The QML tests' clock: `import OrvaneTests` gives the singleton `TestClock`. While a test has
// taken it, every QML animation, Behavior, transition and Timer stands still until the test
// moves the clock on with `advance(ms)`, so that a test can check a state at an exact moment of
// an animation or a timer instead of sampling it after a wait. Mouse and key events, Flickable's
// press delay and MouseArea's press-and-hold keep running on the wall clock.
#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QJSValue>
#include <QQmlEngine>

namespace OrvaneTests
{
    class TestClock : public QObject
    {
        Q_OBJECT

    public:
        explicit TestClock(QObject* parent = nullptr)
            : QObject(parent)
        {
        }

        ~TestClock() override { release(); }

        // Stops the animation time where it is. False when another driver already runs the
        // animations (a threaded render loop), which this clock cannot replace.
        Q_INVOKABLE bool take()
        {
            if (m_isTaken)
                return true;
            m_driver.install();
            // A running animation of its own keeps the driver in charge: with only timers left,
            // the animation system would otherwise wait for them on a wall-clock timer.
            m_keeper.start();
            deliverQueuedStarts();
            if (!m_driver.isRunning()) {
                m_keeper.stop();
                m_driver.uninstall();
                return false;
            }
            // Brings the animations up to the moment of taking, so that the first step moves
            // them by exactly its own length.
            m_driver.advance();
            m_isTaken = true;
            return true;
        }

        // Lets the animations run on the wall clock again, from where the test clock left them.
        Q_INVOKABLE void release()
        {
            if (!m_isTaken)
                return;
            m_keeper.stop();
            m_driver.uninstall();
            m_isTaken = false;
        }

        // Moves the animation time on by `milliseconds`, one millisecond at a time, so that a
        // repeating timer fires once for each of its intervals and what a timer or an animation
        // starts when it ends starts at that very millisecond. What each step starts, posts or
        // deletes later is delivered before the next step.
        Q_INVOKABLE void advance(int milliseconds)
        {
            if (!m_isTaken || milliseconds < 0)
                return;
            deliverQueuedStarts();
            for (int step = 0; step < milliseconds; ++step) {
                ++m_driver.now;
                m_driver.advance();
                deliverQueuedStarts();
            }
        }

        // Moves the clock on a millisecond at a time until `condition()` holds, for at most
        // `limit` milliseconds. Returns the milliseconds that passed, or -1 when the condition
        // did not hold within the limit.
        Q_INVOKABLE int advanceUntil(QJSValue condition, int limit)
        {
            deliverQueuedStarts();
            for (int passed = 0;; ++passed) {
                if (condition.call().toBool())
                    return passed;
                if (passed >= limit || !m_isTaken)
                    return -1;
                advance(1);
            }
        }

    private:
        class Driver : public QAnimationDriver
        {
        public:
            qint64 elapsed() const override { return now; }

            qint64 now = 0;

        protected:
            // The animation system counts from each start of its driver.
            void start() override
            {
                now = 0;
                QAnimationDriver::start();
            }
        };

        class Keeper : public QAbstractAnimation
        {
        public:
            int duration() const override { return -1; }

        protected:
            void updateCurrentTime(int) override {}
        };

        // Animations, timers and Qt.callLater start through queued calls and report through
        // posted events, and `destroy()` deletes later: a few rounds deliver the chains that
        // one step sets off, as the event loop would between two frames.
        static void deliverQueuedStarts()
        {
            for (int round = 0; round < 4; ++round) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }

        Driver m_driver;
        Keeper m_keeper;
        bool m_isTaken = false;
    };
}

static void registerTestClock()
{
    qmlRegisterSingletonType<OrvaneTests::TestClock>("OrvaneTests", 1, 0, "TestClock",
                                                     [](QQmlEngine*, QJSEngine*) -> QObject* {
                                                         return new OrvaneTests::TestClock;
                                                     });
}
Q_COREAPP_STARTUP_FUNCTION(registerTestClock)

#include "TestClock.moc"
