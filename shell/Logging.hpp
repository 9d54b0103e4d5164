#pragma once

#include <QString>
#include <QtGlobal>

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace SecuredPlayer
{
    // The logger "default" over the console sink and, when it could be opened, the rotating
    // log file; `fileError` says why the file could not be opened, and is empty when it was.
    struct LogSetup
    {
        std::shared_ptr<spdlog::logger> logger;
        std::string                     fileError;
    };

    // The log file "<name>.log" in the folder <name> of the user's application-data folder; the
    // folder is created when missing. The path is in the file-name encoding of the system.
    std::string logFilePath(const QString& baseName);

    // Builds the console sink, the log file of `baseName` (rotated at 5 MiB, five older files kept,
    // appended to by every run) and the logger "default" over them, makes it the default logger,
    // logs everything from trace up, flushes at once from info up (the start, exit and verdict
    // lines among them, so that a crash cannot take them) and every minute otherwise.
    // A log file that cannot be opened leaves the console alone.
    LogSetup setUpLogging(const QString& baseName);

    // Qt's message handler: writes every Qt message to the logger "qt" (created on the first
    // message, over the default logger's sinks) as "[category] message", debug, info, warning,
    // critical and fatal at the matching level (fatal as critical).
    void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Ends the forwarding of Qt messages into the log and gives them back to Qt's own output, so
    // that no message reaches the logging library while it is torn down at exit. Waits for
    // messages that are being written.
    void stopForwardingQtMessages();
}
