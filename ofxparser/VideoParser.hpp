#pragma once

#include "FileIdentity.hpp"
#include "ParseResults.hpp"

#include <QFutureWatcher>
#include <QObject>

namespace OFXParser
{
    class ParseTask;

    // Front of the secured video parser: one cancellable background task per opened file, which
    // parses the file, publishes its timeline and device description, and verifies it.
    // Statuses arrive in order through verificationStateChanged, on this object's thread.
    class VideoParser : public QObject
    {
        Q_OBJECT

    public:
        explicit VideoParser(QObject* parent = nullptr);
        // Verifies against the given root certificate (PEM) instead of the built-in one.
        explicit VideoParser(QByteArray rootCertificatePem, QObject* parent = nullptr);
        ~VideoParser() override;

        // Starts the task for a local file, after cancelling the previous one. An empty path
        // cancels the previous task and reports kNotSigned, so no earlier verdict stays.
        void parse(const QString& path);
        // The same for a file that the caller has opened: the task reads its own duplicate of
        // the descriptor, taken here, so the caller's may be closed at any time. The path names
        // the file in the log; with `watchPath` it must also go on naming the opened file until
        // the verdict, as it must where the file is played by its path.
        void parse(const QString& path, int descriptor, bool watchPath);
        // Cancels the running task and waits for it; nothing of it is emitted afterwards.
        void cancel();

    signals:
        void verificationStateChanged(OFXParser::VerificationStatus state);
        void videoDescription(OFXParser::OnvifMetaData onvifData, OFXParser::VideoData videoData);
        void videoTimeline(OFXParser::TimelineData data);
        // The file that the task parses and verifies, as it was when the task opened it; comes
        // before the task's verdict.
        void fileIdentified(OFXParser::FileIdentity identity);

    private:
        friend class ParseTask;

        void start(ParseTask task);

        QByteArray                          rootCertificatePem;
        QFutureWatcher<VerificationStatus>  watcher;
        // Counts the tasks started; results of any task but the newest are dropped.
        quint64 generation = 0;
    };
}
