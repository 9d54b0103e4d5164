/*
 * Writes the application's log to the console and a rotating file through spdlog, and carries Qt's
 * messages into the same sinks. setUpLogging builds the sinks and the default logger.
 * qtMessageHandler builds a second logger "qt" on its first message, from the default logger's
 * sinks as they are at that moment. The handler and stopForwardingQtMessages share one
 * reader-writer gate and a flag, so forwarding ends only after every message already being written
 * is done.
 */
#include "Logging.hpp"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace SecuredPlayer
{
    namespace
    {
        // 5 * 1024 * 1024 = 5,242,880 bytes; the file rotates once it would grow past this.
        constexpr std::size_t kMaxFileSize     = 5 * 1024 * 1024;
        constexpr std::size_t kMaxRotatedFiles = 5;
        constexpr auto        kLevel           = spdlog::level::trace;
        constexpr auto        kFlushLevel      = spdlog::level::info;
        // A message below kFlushLevel can wait in a sink's buffer for up to about this long before
        // the periodic flush writes it.
        constexpr auto        kFlushInterval   = std::chrono::minutes(1);
        constexpr char        kQtLoggerName[]  = "qt";

        // Held shared by every message being forwarded, exclusively by the one that ends forwarding.
        std::shared_mutex forwardingGate;
        // Read only under a shared hold of forwardingGate and written only under an exclusive one;
        // once false, it never becomes true again.
        bool              forwarding = true;

        std::optional<spdlog::level::level_enum> levelOf(QtMsgType type)
        {
            switch (type)
            {
            case QtDebugMsg:    return spdlog::level::debug;
            case QtInfoMsg:     return spdlog::level::info;
            case QtWarningMsg:  return spdlog::level::warn;
            case QtCriticalMsg: return spdlog::level::critical;
            case QtFatalMsg:    return spdlog::level::critical;
            }
            // Reached only for a message type outside the five cases; the handler then drops the
            // message rather than pick a level.
            return std::nullopt;
        }

        // The logger "qt", created once even when several threads bring their first message at the
        // same time. It is registered only once it is complete, so no thread finds it without sinks.
        std::shared_ptr<spdlog::logger> qtLogger()
        {
            // Fast path without the mutex: after the first message, the registry lookup alone
            // finds the logger.
            if (auto logger = spdlog::get(kQtLoggerName))
                return logger;

            static std::mutex           creation;
            const std::lock_guard<std::mutex> lock(creation);
            // Checked again under the lock, because another thread may have registered the logger
            // between the first lookup and taking the lock.
            if (auto logger = spdlog::get(kQtLoggerName))
                return logger;

            // Copies the sink list, so "qt" writes to the same console and file sink objects; a
            // sink added to the default logger later does not reach it.
            const std::vector<spdlog::sink_ptr> sinks = spdlog::default_logger()->sinks();
            auto logger = std::make_shared<spdlog::logger>(kQtLoggerName, sinks.begin(), sinks.end());
            logger->set_level(kLevel);
            logger->flush_on(kFlushLevel);
            spdlog::register_logger(logger);
            return logger;
        }
    }

    std::string logFilePath(const QString& baseName)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/' + baseName;
        // A failed mkpath is not reported here; opening the file then fails in the rotating sink,
        // and setUpLogging catches that.
        QDir().mkpath(folder);
        return QFile::encodeName(folder + '/' + baseName + QStringLiteral(".log")).toStdString();
    }

    LogSetup setUpLogging(const QString& baseName)
    {
        LogSetup setup;
        // The console sink is built outside the try, so the logger always has at least that sink.
        std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stdout_color_sink_mt>()};
        try
        {
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(logFilePath(baseName), kMaxFileSize,
                                                                                  kMaxRotatedFiles));
        }
        catch (const spdlog::spdlog_ex& error)
        {
            // The file sink is left out, and the logger below is still built over the console sink
            // alone.
            setup.fileError = error.what();
        }

        setup.logger = std::make_shared<spdlog::logger>("default", sinks.begin(), sinks.end());
        // Made the default, so qtLogger copies its sinks from this logger.
        spdlog::set_default_logger(setup.logger);
        spdlog::set_automatic_registration(true);
        spdlog::set_level(kLevel);
        spdlog::flush_on(kFlushLevel);
        // Starts spdlog's periodic flusher, which flushes every registered logger once each
        // interval.
        spdlog::flush_every(kFlushInterval);
        return setup;
    }

    void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Shared, so many threads can write messages at once; a call blocks only while
        // stopForwardingQtMessages holds the gate exclusively.
        const std::shared_lock<std::shared_mutex> gate(forwardingGate);
        if (!forwarding)
            return;
        const std::optional<spdlog::level::level_enum> level = levelOf(type);
        if (!level)
            return;
        // A null category prints as "[] text"; category "qml" with message "x" gives "[qml] x".
        qtLogger()->log(*level, "[{}] {}", context.category ? context.category : "", message.toStdString());
    }

    void stopForwardingQtMessages()
    {
        // Unhooked first, so new messages go to Qt's own output. The exclusive lock then waits for
        // handler calls already inside, and the flag turns away any call that reaches the gate
        // afterwards.
        qInstallMessageHandler(nullptr);
        const std::unique_lock<std::shared_mutex> gate(forwardingGate);
        forwarding = false;
    }
}
