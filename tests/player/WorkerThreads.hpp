#pragma once

#include "ThumbnailController.hpp"
#include "TimelineController.hpp"

#include <QList>
#include <QPointer>
#include <QThread>

namespace PlayerTest
{
    // Follows the worker threads of thumbnail controllers past the controllers' end. A teardown
    // leaves a worker that is still starting or decoding to end on its own; a test waits for
    // those ends, so that no worker runs on into the end of the test process.
    class WorkerThreads
    {
    public:
        void follow(SecuredPlayer::ThumbnailController* controller);
        // Follows every thumbnail controller that `timeline` makes from now on.
        void follow(SecuredPlayer::TimelineController& timeline);
        // Waits until every thread followed has ended; false when one still runs after the
        // test's patience.
        bool ended() const;

    private:
        QList<QPointer<QThread>> m_threads;
    };
}
