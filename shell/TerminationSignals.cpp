/*
 * Carries termination signals from their handlers to the event loop through a non-blocking socket
 * pair. A handler writes one byte per signal to one end; a QSocketNotifier on the other end calls
 * onReadable. onReadable drains the bytes, puts back the earlier dispositions and emits received
 * with the first signal's number. The handler, the constructor and restoreDispositions are linked
 * through writeSocket, previousActions and the installed flag. The destructor restores the
 * dispositions before closing the sockets.
 */
#include "TerminationSignals.hpp"

#include <QDebug>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace SecuredPlayer
{
    namespace
    {
        constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

        // The write end of the socket pair, as the handlers see it; -1 while no object exists.
        volatile std::sig_atomic_t writeSocket = -1;

        // Entry i holds the disposition kSignals[i] had before the constructor ran, whether or not
        // the constructor replaced it.
        std::array<struct sigaction, kSignals.size()> previousActions{};

        // Runs in signal context: only async-signal-safe calls, and errno left as it was.
        extern "C" void onSignal(int signalNumber)
        {
            const int           savedErrno = errno;
            const unsigned char number     = static_cast<unsigned char>(signalNumber);
            // The socket is non-blocking, so a full buffer loses the byte instead of stalling the
            // handler; with writeSocket at -1, the write fails and nothing else happens.
            [[maybe_unused]] const ssize_t written = ::write(writeSocket, &number, 1);
            errno = savedErrno;
        }
    }

    TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
    {
        // On failure installed stays false and no handler is set, so the object never emits, and
        // the destructor finds both sockets at -1 and closes nothing.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0)
        {
            qWarning("Cannot watch for termination signals: no socket pair (errno %d)", errno);
            return;
        }
        writeSocket = sockets[0];
        notifier    = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

        struct sigaction action{};
        action.sa_handler = onSignal;
        // SA_RESTART lets system calls interrupted by the signal resume instead of failing with
        // EINTR.
        action.sa_flags   = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i)
        {
            sigaction(kSignals[i], nullptr, &previousActions[i]);
            // A signal ignored by whoever started the player (nohup, a background job) stays ignored.
            if (previousActions[i].sa_handler != SIG_IGN)
                sigaction(kSignals[i], &action, nullptr);
        }
        installed = true;
    }

    TerminationSignals::~TerminationSignals()
    {
        restoreDispositions();
        // Cleared before the sockets close, so a handler that runs late writes to no descriptor.
        writeSocket = -1;
        for (int socket : sockets)
        {
            if (socket >= 0)
                ::close(socket);
        }
    }

    const char* TerminationSignals::nameOf(int signalNumber)
    {
        switch (signalNumber)
        {
        case SIGINT:  return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP:  return "SIGHUP";
        }
        return "an unknown signal";
    }

    void TerminationSignals::onReadable()
    {
        unsigned char number = 0;
        int           first  = 0;
        // Reads until the non-blocking socket is empty, so signals that arrived together cause one
        // report: after Ctrl+C and then SIGTERM, the bytes are SIGINT and SIGTERM, and only SIGINT
        // is emitted.
        while (::read(sockets[1], &number, 1) == 1)
        {
            if (!first)
                first = number;
        }
        // After the first report installed is false, so bytes that arrive later are drained and
        // ignored.
        if (!first || !installed)
            return;
        // Restored before emitting, so a second signal during a shut-down that hangs meets the
        // previous disposition.
        restoreDispositions();
        emit received(first);
    }

    void TerminationSignals::restoreDispositions()
    {
        if (!installed)
            return;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &previousActions[i], nullptr);
        installed = false;
    }
}
