#include "ParseRun.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QSslCertificate>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace
{
    // The threads of this process, as the system counts them.
    qsizetype threadsOfThisProcess()
    {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    }

    // OpenSSL keeps state per thread (random generators, the error queue) and frees it when the
    // thread ends, or at the end of the process for the thread that ends it. Pool threads end
    // when idle here, and Qt starts its TLS back end on the main thread, so that no state of a
    // thread that is still alive at the end is left for LeakSanitizer to report. A pool thread
    // frees that state only as the system ends it, after the end of its Qt part, which is all
    // that the pool waits for: the last ones are waited for until the system has ended them.
    class OpenSslStateFreedByItsThread : public testing::Environment
    {
    public:
        void SetUp() override
        {
            QThreadPool::globalInstance()->setExpiryTimeout(0);
            const QSslCertificate startsTheBackEnd;
            threadsAtStart = threadsOfThisProcess();
        }

        void TearDown() override
        {
            QThreadPool::globalInstance()->waitForDone();
            const QDeadlineTimer patience(30000);
            while (threadsOfThisProcess() > threadsAtStart && !patience.hasExpired())
                QThread::yieldCurrentThread();
        }

    private:
        qsizetype threadsAtStart = 0;
    };

    const auto* openSslState = testing::AddGlobalTestEnvironment(new OpenSslStateFreedByItsThread);
}

QString statusName(OFXParser::VerificationStatus status)
{
    switch (status)
    {
        case OFXParser::kIdle: return "idle";
        case OFXParser::kParsing: return "parsing";
        case OFXParser::kNotSigned: return "not signed";
        case OFXParser::kInProgress: return "in progress";
        case OFXParser::kCanceled: return "canceled";
        case OFXParser::kVerified: return "verified";
        case OFXParser::kTampered: return "tampered";
    }
    return "?";
}

void record(OFXParser::VideoParser& parser, ParseRun& run)
{
    QObject::connect(&parser, &OFXParser::VideoParser::verificationStateChanged, &parser, [&run](OFXParser::VerificationStatus status) {
        run.events << statusName(status);
        run.last = status;
    });
    QObject::connect(&parser, &OFXParser::VideoParser::videoTimeline, &parser, [&run](const OFXParser::TimelineData& data) {
        run.events << "timeline";
        run.timeline = data;
    });
    QObject::connect(&parser, &OFXParser::VideoParser::videoDescription, &parser,
                     [&run](const OFXParser::OnvifMetaData& description, const OFXParser::VideoData& video) {
                         run.events << "description";
                         run.description = description;
                         run.video       = video;
                     });
}

bool waitForVerdict(const ParseRun& run, int timeoutMs)
{
    auto isFinal = [&] {
        return run.last == OFXParser::kNotSigned || run.last == OFXParser::kVerified || run.last == OFXParser::kTampered ||
               run.last == OFXParser::kCanceled;
    };
    QElapsedTimer timer;
    timer.start();
    while (!isFinal() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    return isFinal();
}

ParseRun parseAndWait(const QString& path, const QByteArray& rootPem)
{
    ParseRun               run;
    OFXParser::VideoParser parser(rootPem);
    record(parser, run);
    parser.parse(path);
    waitForVerdict(run);
    return run;
}

namespace
{
    QList<OFXParser::VerificationStatus> reportedBy(const std::function<void(QPromise<OFXParser::VerificationStatus>&)>& task)
    {
        QPromise<OFXParser::VerificationStatus> promise;
        promise.start();
        task(promise);
        promise.finish();
        return promise.future().results();
    }
}

QList<OFXParser::VerificationStatus> parseAndVerifyHere(const QString& path, const QByteArray& rootPem,
                                                        const OFXParser::ParseAndVerifyOutputs& outputs)
{
    return reportedBy([&](auto& promise) { OFXParser::parseAndVerify(path, rootPem, promise, outputs); });
}

QList<OFXParser::VerificationStatus> parseAndVerifyHere(std::unique_ptr<OFXParser::ExportFile> file, const QByteArray& rootPem,
                                                        const OFXParser::ParseAndVerifyOutputs& outputs)
{
    return reportedBy([&](auto& promise) {
        OFXParser::parseAndVerify(std::move(file), QStringLiteral("opened export"), rootPem, promise, outputs);
    });
}
