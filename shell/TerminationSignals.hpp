#pragma once

#include <QObject>

class QSocketNotifier;

namespace SecuredPlayer
{
    // Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C in a terminal, a service manager's stop, a closed
    // terminal) into the signal `received` on the thread that made the object, so that the player
    // ends through its normal shut-down instead of being cut off. The signal handlers only write
    // the signal's number into a socket pair, which is all a handler may safely do; the read end
    // is watched by the event loop. After the first signal the defaults come back, so a second
    // one ends a shut-down that hangs. One object at a time; the previous dispositions are
    // restored when it is destroyed.
    class TerminationSignals : public QObject
    {
        Q_OBJECT

    public:
        explicit TerminationSignals(QObject* parent = nullptr);
        ~TerminationSignals() override;

        // "SIGINT", "SIGTERM" or "SIGHUP".
        static const char* nameOf(int signalNumber);

    signals:
        void received(int signalNumber);

    private:
        void onReadable();
        void restoreDispositions();

        int              sockets[2] = {-1, -1};
        QSocketNotifier* notifier   = nullptr;
        bool             installed  = false;
    };
}
