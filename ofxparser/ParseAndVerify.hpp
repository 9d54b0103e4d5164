#pragma once

#include "ExportFile.hpp"
#include "FileIdentity.hpp"
#include "ParseResults.hpp"

#include <QByteArray>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>

namespace ISOBMFF
{
    class File;
}

namespace OFXParser
{
    // Where one parse-and-verify run hands what it finds, besides its statuses. Each is called
    // on the running thread, in this order; an empty one is passed over.
    struct ParseAndVerifyOutputs
    {
        // The file that is parsed and hashed, as it was when it was opened.
        std::function<void(const FileIdentity&)> fileOpened;
        // The box tree, before anything is taken from it.
        std::function<void(const ISOBMFF::File&)> parsed;
        std::function<void(const TimelineData&)> timeline;
        std::function<void(const OnvifMetaData&, const VideoData&)> description;
    };

    // The whole life of one file: opens it once, parses it through that open file with the
    // maker's boxes and without media data, hands out the timeline and the device description,
    // and verifies the signature (against the given root, PEM) by hashing the same open file.
    // Reports kParsing, kInProgress and one final status through the promise, and stops at its
    // cancellation points once the promise is cancelled.
    void parseAndVerify(const QString& path, const QByteArray& rootCertificatePem, QPromise<VerificationStatus>& promise,
                        const ParseAndVerifyOutputs& outputs = {});
    // The same for an export opened already (null when it could not be); the path names it in
    // the log.
    void parseAndVerify(std::unique_ptr<ExportFile> file, const QString& path, const QByteArray& rootCertificatePem,
                        QPromise<VerificationStatus>& promise, const ParseAndVerifyOutputs& outputs = {});
}
