/*
 * Collects the worker threads of thumbnail controllers as guarded pointers and waits until each
 * has been destroyed. A timeline can be followed so that every controller it later creates is
 * collected as well.
 */
#include "WorkerThreads.hpp"

#include "Patience.hpp"
#include "Probes.hpp"

#include <QTest>

#include <algorithm>

namespace PlayerTest
{
    void WorkerThreads::follow(SecuredPlayer::ThumbnailController* controller)
    {
        // A null controller is ignored.
        if (controller)
            m_threads << SecuredPlayer::ThumbnailControllerProbe::thread(*controller);
    }

    void WorkerThreads::follow(SecuredPlayer::TimelineController& timeline)
    {
        QObject::connect(&timeline, &SecuredPlayer::TimelineController::thumbnailControllerChanged,
                         [this](SecuredPlayer::ThumbnailController* controller) { follow(controller); });
    }

    bool WorkerThreads::ended() const
    {
        // Each QPointer turns null once its QThread object is destroyed, so the poll ends when
        // every followed thread is gone or when patience runs out.
        return QTest::qWaitFor(
            [this] { return std::all_of(m_threads.cbegin(), m_threads.cend(), [](const QPointer<QThread>& t) { return t.isNull(); }); },
            kPatienceMs);
    }
}
