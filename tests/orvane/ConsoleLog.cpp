#include "ConsoleLog.hpp"

#include <QMutexLocker>

#include <algorithm>

namespace OrvaneTests
{
    namespace
    {
        ConsoleLog* g_log = nullptr;
        QtMessageHandler g_previous = nullptr;
    }

    ConsoleLog::ConsoleLog(QObject* parent) : QObject(parent) {}

    ConsoleLog::~ConsoleLog()
    {
        if (g_log != this)
            return;
        // Hands back only a handler that is still ours: the test log may have replaced it.
        const QtMessageHandler current = qInstallMessageHandler(g_previous);
        if (current != &ConsoleLog::handle)
            qInstallMessageHandler(current);
        g_log = nullptr;
    }

    // The test log installs its own handler when the tests start, after the engine exists, so
    // the recorder joins the chain on first use.
    void ConsoleLog::record()
    {
        if (g_log == this)
            return;
        g_log = this;
        g_previous = qInstallMessageHandler(&ConsoleLog::handle);
    }

    int ConsoleLog::errorCount(const QString& text) const
    {
        QMutexLocker lock(&m_mutex);
        return static_cast<int>(std::count_if(m_errors.cbegin(), m_errors.cend(),
                                              [&text](const QString& error) { return error.contains(text); }));
    }

    void ConsoleLog::clear()
    {
        record();
        QMutexLocker lock(&m_mutex);
        m_errors.clear();
    }

    void ConsoleLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtCriticalMsg && g_log)
        {
            QMutexLocker lock(&g_log->m_mutex);
            g_log->m_errors.append(message);
        }
        if (g_previous)
            g_previous(type, context, message);
    }
}
