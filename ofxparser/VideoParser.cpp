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
        ParseTask(VideoParser* owner, QString path, quint64 generation)
            : owner(owner), path(std::move(path)), generation(generation), rootCertificatePem(owner->rootCertificatePem)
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

        VideoParser* owner;
        QString      path;
        quint64      generation;
        QByteArray   rootCertificatePem;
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
        // The watcher follows the future before the task can report anything, so statuses and
        // the data signals (posted to this object as they happen) keep the task's order.
        auto promise = std::make_shared<QPromise<VerificationStatus>>();
        watcher.setFuture(promise->future());
        QThreadPool::globalInstance()->start([promise, task = ParseTask(this, path, generation)] {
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
