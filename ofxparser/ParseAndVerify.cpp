/*
 * Runs one export through parsing, extraction and signature verification, reporting statuses
 * through a QPromise and handing intermediate results to optional callbacks. A single ISOBMFF
 * parser, set up with the maker boxes and a cancellation check, is shared in turn by the timeline,
 * description and signature extractors, which all read the one tree it built. The open ExportFile
 * is parsed first and later handed to the verifier, so the parse and the verification read the
 * same file. Cancellation is checked by the parser between boxes, after the parse and before
 * verification; at those points the run stops without adding a status.
 */
#include "ParseAndVerify.hpp"

#include "ExportFile.hpp"
#include "OXFVerifier.hpp"
#include "SignatureExtractor.hpp"
#include "TimelineExtractor.hpp"
#include "VideoDescriptionExtractor.hpp"

#include <ISOBMFF/File.hpp>
#include <ISOBMFF/Parser.hpp>
#include <MakerBoxes.hpp>

#include <QDebug>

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
            // Media data payloads are skipped, so only the box structure and metadata are read
            // into the tree.
            parser->SetOptions(static_cast<uint64_t>(ISOBMFF::Parser::Options::SkipMediaDataPayload));
            // A cancelled promise becomes a ParseCanceled throw that unwinds out of Parse, where
            // parseFile's catch-all receives it.
            parser->SetInterruptionCheck([&promise] {
                if (promise.isCanceled())
                    throw ParseCanceled();
            });
            return parser;
        }

        // Both lists come from one extractor over the same parsed tree; extractUtcOffsets can
        // throw on a malformed time-zone table, which the caller's catch turns into kNotSigned.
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
            // For example, the device string "CAM01 rev2" gives "CAM01"; a string with no space is
            // returned whole, and an empty one gives an empty identifier.
            return description.device.section(QLatin1Char(' '), 0, 0);
        }

        // Calls an output only when it is set, so a default ParseAndVerifyOutputs runs the task
        // with no callbacks at all.
        template <typename Output, typename... Values>
        void hand(const Output& output, const Values&... values)
        {
            if (output)
                output(values...);
        }

        // Parses the open file; false when it is no readable ISO media file or the task was
        // cancelled meanwhile.
        bool parseFile(ISOBMFF::Parser& parser, ExportFile& file, const QString& path, QPromise<VerificationStatus>& promise)
        {
            try
            {
                // Any exception from Parse lands in the catch below, including ParseCanceled; the
                // two cases are told apart only by the promise's cancel state.
                parser.Parse(file.stream());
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
                return false;
            }
            // A cancel that arrives after the parser's last interruption check is caught here,
            // before any result is handed out.
            if (promise.isCanceled())
            {
                qDebug() << "process file canceled" << path;
                return false;
            }
            return true;
        }

        void runVerification(const std::shared_ptr<ISOBMFF::Parser>& parser, const QString& deviceId, const ExportFile& file,
                             const QString& path, const QByteArray& rootCertificatePem, QPromise<VerificationStatus>& promise)
        {
            // The extractor leaves both fields empty when meta, ipro, sibo or cert is missing, so
            // a file without signature boxes ends as kNotSigned and never reaches the verifier.
            SignatureData signature = std::make_shared<SignatureExtractor>(parser)->extract();
            if (signature.signature.isEmpty() || signature.certificate.isEmpty())
            {
                promise.addResult(kNotSigned);
                return;
            }
            // Returning here adds no status.
            if (promise.isCanceled())
                return;
            // The verifier receives the signature data by move, together with the same open file,
            // the device identifier and the promise.
            auto verifier = std::make_shared<OXFVerifier>(rootCertificatePem);
            verifier->verify(std::move(signature), file, path, deviceId, promise);
        }
    }

    void parseAndVerify(const QString& path, const QByteArray& rootCertificatePem, QPromise<VerificationStatus>& promise,
                        const ParseAndVerifyOutputs& outputs)
    {
        // Opened once: the parse and the hash read this same file, whatever happens at the path.
        parseAndVerify(ExportFile::open(path), path, rootCertificatePem, promise, outputs);
    }

    void parseAndVerify(std::unique_ptr<ExportFile> file, const QString& path, const QByteArray& rootCertificatePem,
                        QPromise<VerificationStatus>& promise, const ParseAndVerifyOutputs& outputs)
    {
        const auto parser = prepareISOParser(promise);
        // kParsing is added even when the file failed to open, so it always comes before the
        // kNotSigned that follows in that case.
        promise.addResult(kParsing);

        if (!file)
        {
            qDebug() << "Failed to parse file" << path;
            promise.addResult(kNotSigned);
            return;
        }
        // The identity is handed out before the parse, so it describes the file as it was opened,
        // ahead of any verdict.
        hand(outputs.fileOpened, file->identity());
        if (!parseFile(*parser, *file, path, promise))
            return;
        // The tree is handed out only after a successful parse and before any extractor reads it.
        hand(outputs.parsed, *parser->GetFile());

        // The extractors read values that a crafted file can make malformed (a time-zone table
        // cut short): such a file ends as unsigned rather than without a verdict.
        try
        {
            hand(outputs.timeline, extractTimeline(parser));
            // kInProgress follows the timeline output, so listeners get the timeline before the
            // status that announces verification.
            promise.addResult(kInProgress);

            auto          describer   = std::make_shared<VideoDescriptionExtractor>(parser);
            OnvifMetaData description = describer->extractOnvifMetaData();
            VideoData     video       = describer->extractVideoData();
            const QString deviceId    = deviceIdentifier(description);
            hand(outputs.description, description, video);

            // A std::exception from any extractor or from verification lands in the catch below;
            // exceptions of other types are not caught here.
            runVerification(parser, deviceId, *file, path, rootCertificatePem, promise);
        }
        catch (const std::exception& error)
        {
            qDebug() << "Failed to read file" << path << error.what();
            promise.addResult(kNotSigned);
        }
    }
}
