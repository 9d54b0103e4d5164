#pragma once

#include "ParseAndVerify.hpp"
#include "VideoParser.hpp"

#include <QStringList>

// Everything one VideoParser delivered for one file, in order of arrival.
struct ParseRun
{
    QStringList                   events;  // "parsing", "timeline", "in progress", "description", then the verdict
    OFXParser::VerificationStatus last = OFXParser::kIdle;
    OFXParser::TimelineData       timeline;
    OFXParser::OnvifMetaData      description;
    OFXParser::VideoData          video;
};

// Records the signals of a parser into a run.
void record(OFXParser::VideoParser& parser, ParseRun& run);

// Processes events until the run has a final status (or the time-out passes); true when it has.
bool waitForVerdict(const ParseRun& run, int timeoutMs = 30000);

// Parses one file with a fresh parser that trusts the given root, and waits for the verdict.
ParseRun parseAndWait(const QString& path, const QByteArray& rootPem);

QString statusName(OFXParser::VerificationStatus status);

// Runs the parse-and-verify task body on this thread; returns every status it reported.
QList<OFXParser::VerificationStatus> parseAndVerifyHere(const QString& path, const QByteArray& rootPem,
                                                        const OFXParser::ParseAndVerifyOutputs& outputs = {});

// Collects the messages that Qt's logging receives, from every thread, while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&)            = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a message holds the text.
    bool contains(const QString& text) const;
    QString all() const;

private:
    QtMessageHandler previous;
};
