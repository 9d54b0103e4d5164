#include "VideoParser.hpp"

#include "OXFVerifier.hpp"
#include "RootCertificate.hpp"
#include "SignatureExtractor.hpp"
#include "TimelineExtractor.hpp"
#include "VideoDescriptionExtractor.hpp"

#include <ISOBMFF/Parser.hpp>
#include <MakerBoxes.hpp>

#include <QDebug>
#include <QPromise>
#include <QThreadPool>

namespace OFXParser
{
    namespace
    {
        // Thrown between boxes when the task has been cancelled, to end the parse early.
        struct ParseCanceled
        {
        };

        std::shared_ptr<ISOBMFF::Parser> prepareISOParser(QPromise<VerificationStatus>& promise)
        {
            auto parser = std::make_shared<ISOBMFF::Parser>();
            registerMakerBoxes(*parser);
            parser->SetOptions(static_cast<uint64_t>(ISOBMFF::Parser::Options::SkipMediaDataPayload));
            parser->SetInterruptionCheck([&promise] {
                if (promise.isCanceled())
                    throw ParseCanceled();
            });
            return parser;
        }

        TimelineData extractTimeline(const std::shared_ptr<ISOBMFF::Parser>& parser)
        {
            auto         extractor = std::make_shared<TimelineExtractor>(parser);
            TimelineData data;
            data.segments   = extractor->extractSegments();
            data.utcOffsets = extractor->extractUtcOffsets();
            return data;
        }

        // The device identifier is the device string's text before its first space.
        QString deviceIdentifier(const OnvifMetaData& description)
        {
            return description.device.section(QLatin1Char(' '), 0, 0);
        }
    }

    // One parse-and-verify run for one file.
    class ParseTask
    {
    public:
        ParseTask(VideoParser* owner, QString path, quint64 generation)
            : owner(owner), path(std::move(path)), generation(generation), rootCertificatePem(owner->rootCertificatePem)
        {
        }

        void operator()(QPromise<VerificationStatus>& promise) const
        {
            const auto parser = prepareISOParser(promise);
            promise.addResult(kParsing);

            try
            {
                parser->Parse(path.toStdString());
            }
            catch (...)
            {
                if (promise.isCanceled())
                    qDebug() << "process file canceled" << path;
                else
                {
                    qDebug() << "Failed to parse file" << path;
                    promise.addResult(kNotSigned);
                }
                return;
            }
            if (promise.isCanceled())
            {
                qDebug() << "process file canceled" << path;
                return;
            }

            // The extractors read values that a crafted file can make malformed (a time-zone
            // table cut short): such a file ends as unsigned rather than without a verdict.
            try
            {
                publish(&VideoParser::videoTimeline, extractTimeline(parser));
                promise.addResult(kInProgress);

                auto          describer   = std::make_shared<VideoDescriptionExtractor>(parser);
                OnvifMetaData description = describer->extractOnvifMetaData();
                VideoData     video       = describer->extractVideoData();
                const QString deviceId    = deviceIdentifier(description);
                publish(&VideoParser::videoDescription, description, video);

                runVerification(parser, deviceId, promise);
            }
            catch (const std::exception& error)
            {
                qDebug() << "Failed to read file" << path << error.what();
                promise.addResult(kNotSigned);
            }
        }

    private:
        void runVerification(const std::shared_ptr<ISOBMFF::Parser>& parser, const QString& deviceId, QPromise<VerificationStatus>& promise) const
        {
            SignatureData signature = std::make_shared<SignatureExtractor>(parser)->extract();
            if (signature.signature.isEmpty() || signature.certificate.isEmpty())
            {
                promise.addResult(kNotSigned);
                return;
            }
            if (promise.isCanceled())
                return;
            auto verifier = std::make_shared<OXFVerifier>(rootCertificatePem);
            verifier->verify(std::move(signature), path, deviceId, promise);
        }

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
