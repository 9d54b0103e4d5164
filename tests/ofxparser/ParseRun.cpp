#include "ParseRun.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>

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
