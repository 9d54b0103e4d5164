#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages that Qt's logging receives, from every thread, while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&)            = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a message holds the text.
    bool        contains(const QString& text) const;
    QString     all() const;
    QStringList lines() const;
    void        clear();

private:
    QtMessageHandler previous;
};
