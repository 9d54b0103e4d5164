#pragma once

#include "LogCapture.hpp"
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
// The same for an export opened already.
QList<OFXParser::VerificationStatus> parseAndVerifyHere(std::unique_ptr<OFXParser::ExportFile> file, const QByteArray& rootPem,
                                                        const OFXParser::ParseAndVerifyOutputs& outputs = {});
