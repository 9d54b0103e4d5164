#include "VideoParser.hpp"

#include "ParseAndVerify.hpp"
#include "RootCertificate.hpp"

#include <QDebug>
#include <QPromise>
#include <QThreadPool>

namespace OFXParser
{
    // One parse-and-verify run for one file, whose findings are delivered on the owner's thread.
    class ParseTask
    {
    public:
        // Opens the path itself when no opened file is given. An opened file is taken over by
        // the one run of the task.
        ParseTask(VideoParser* owner, QString path, std::shared_ptr<FileHandle> opened, bool watchPath)
            : owner(owner),
              path(std::move(path)),
              opened(std::move(opened)),
              watchPath(watchPath),
              generation(owner->generation),
              rootCertificatePem(owner->rootCertificatePem)
        {
        }

        void operator()(QPromise<VerificationStatus>& promise) const
        {
            ParseAndVerifyOutputs outputs;
            outputs.fileOpened  = [this](const FileIdentity& identity) { publish(&VideoParser::fileIdentified, identity); };
            outputs.timeline    = [this](const TimelineData& data) { publish(&VideoParser::videoTimeline, data); };
            outputs.description = [this](const OnvifMetaData& description, const VideoData& video) {
                publish(&VideoParser::videoDescription, description, video);
            };
            if (opened)
                parseAndVerify(ExportFile::adopt(std::move(*opened), watchPath ? path : QString()), path,
                               rootCertificatePem, promise, outputs);
            else
                parseAndVerify(path, rootCertificatePem, promise, outputs);
        }

    private:
        // Emits a data signal on the owner's thread, unless a newer task has started since.
        template <typename... Args>
        void publish(void (VideoParser::*signal)(Args...), const std::decay_t<Args>&... values) const
        {
            VideoParser*  target = owner;
            const quint64 mine   = generation;
            QMetaObject::invokeMethod(
                owner,
                [=] {
                    if (target->generation == mine)
                        (target->*signal)(values...);
                },
                Qt::QueuedConnection);
        }

        VideoParser*                      owner;
        QString                           path;
        std::shared_ptr<FileHandle>       opened;
        bool                              watchPath;
        quint64                           generation;
        QByteArray                        rootCertificatePem;
    };

    VideoParser::VideoParser(QObject* parent)
        : VideoParser(builtInRootCertificate(), parent)
    {
    }

    VideoParser::VideoParser(QByteArray rootCertificatePem, QObject* parent)
        : QObject(parent), rootCertificatePem(std::move(rootCertificatePem))
    {
        registerMetaTypes();
        connect(&watcher, &QFutureWatcher<VerificationStatus>::resultReadyAt, this,
                [this](int index) { emit verificationStateChanged(watcher.future().resultAt(index)); });
    }

    VideoParser::~VideoParser()
    {
        // A running task still refers to this object: it must end before the object does.
        cancel();
    }

    void VideoParser::parse(const QString& path)
    {
        cancel();
        if (path.isEmpty())
        {
            qDebug() << "Failed to parse, path is empty";
            emit verificationStateChanged(kNotSigned);
            return;
        }
        start(ParseTask(this, path, nullptr, true));
    }

    void VideoParser::parse(const QString& path, int descriptor, bool watchPath)
    {
        cancel();
        start(ParseTask(this, path, std::make_shared<FileHandle>(FileHandle::duplicate(descriptor)), watchPath));
    }

    void VideoParser::start(ParseTask task)
    {
        // The watcher follows the future before the task can report anything, so statuses and
        // the data signals (posted to this object as they happen) keep the task's order.
        auto promise = std::make_shared<QPromise<VerificationStatus>>();
        watcher.setFuture(promise->future());
        QThreadPool::globalInstance()->start([promise, task = std::move(task)] {
            promise->start();
            if (!promise->isCanceled())
                task(*promise);
            promise->finish();
        });
    }

    void VideoParser::cancel()
    {
        ++generation;
        QFuture<VerificationStatus> running = watcher.future();
        running.cancel();
        running.waitForFinished();
    }
}
