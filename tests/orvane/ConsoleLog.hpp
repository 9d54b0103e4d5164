// The console errors that QML writes (console.error), recorded for QML tests, which can only
// ignore warnings. Every message still reaches the message handler that was installed before.
#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

namespace OrvaneTests
{
    class ConsoleLog : public QObject
    {
        Q_OBJECT

    public:
        explicit ConsoleLog(QObject* parent = nullptr);
        ~ConsoleLog() override;

        // How many errors recorded since the last `clear()` contain `text`.
        Q_INVOKABLE int errorCount(const QString& text) const;
        // Forgets the errors recorded so far and starts recording, if it has not yet.
        Q_INVOKABLE void clear();

    private:
        void record();
        static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

        mutable QMutex m_mutex;
        QStringList m_errors;
    };
}
