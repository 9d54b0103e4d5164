/*
 * Captures Qt log messages into one process-wide list guarded by a mutex, so messages from any
 * thread land in the same place. The constructor empties the list and installs a handler that
 * appends to it; the destructor reinstates the handler it replaced. Since the list is shared,
 * every LogCapture sees the same messages.
 */
#include "LogCapture.hpp"

#include <QMutex>

#include <algorithm>

namespace
{
    QMutex      capturedLock;
    QStringList captured;
}

LogCapture::LogCapture()
{
    clear();
    // The new handler does not pass messages on to the previous one, so captured messages are not
    // printed.
    previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        QMutexLocker locker(&capturedLock);
        captured << message;
    });
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
}

bool LogCapture::contains(const QString& text) const
{
    QMutexLocker locker(&capturedLock);
    return std::any_of(captured.begin(), captured.end(), [&](const QString& message) { return message.contains(text); });
}

QString LogCapture::all() const
{
    return lines().join(QLatin1Char('\n'));
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&capturedLock);
    return captured;
}

void LogCapture::clear()
{
    QMutexLocker locker(&capturedLock);
    captured.clear();
}
