#include <QElapsedTimer>
#include <QThread>

namespace ScreensE2E
{
    // The program is another process: its states are read from outside (the screen, its files),
    // so they are checked every tenth of a second.
    template <typename Condition>
    bool waitUntil(Condition condition, std::chrono::milliseconds timeout)
    {
        QElapsedTimer timer;
        timer.start();
        do
        {
            if (condition())
                return true;
            QThread::msleep(100);
        } while (timer.elapsed() < timeout.count());
        return condition();
    }

    template <typename Condition>
    bool PlayerSession::waitForImage(Condition condition, std::chrono::milliseconds timeout) const
    {
        return waitUntil([&] { return condition(grab()); }, timeout);
    }
}
