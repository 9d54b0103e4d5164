#include <QElapsedTimer>
#include <QThread>

namespace ScreensE2E
{
    template <typename Condition>
    bool PlayerSession::waitForImage(Condition condition, std::chrono::milliseconds timeout) const
    {
        QElapsedTimer timer;
        timer.start();
        do
        {
            if (condition(grab()))
                return true;
            QThread::msleep(100);
        } while (timer.elapsed() < timeout.count());
        return false;
    }
}
