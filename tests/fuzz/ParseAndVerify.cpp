/*
 * Repeats, step by step, what the player does with a file. runOne writes the input to a
 * per-process scratch file and parses it with a parser built by makeParser. On success it hands
 * the parser to describeExtractAndVerify, which renders the box tree, extracts the timeline,
 * description and signature, and verifies the signature against the root. Each step reports its
 * status into one QPromise, and runOne returns the last status. initialise must run first, because
 * it sets the root and the scratch path that every run shares.
 */
#include "ParseAndVerify.hpp"

#include "OXFVerifier.hpp"
#include "SignatureExtractor.hpp"
#include "TimelineExtractor.hpp"
#include "VideoDescriptionExtractor.hpp"

#include <ISOBMFF/File.hpp>
#include <ISOBMFF/Parser.hpp>
#include <MakerBoxes.hpp>

#include <QFuture>
#include <QPromise>
#include <QSslCertificate>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace FuzzPath
{
    namespace
    {
        QByteArray  rootPem;
        std::string scratchPath;

        // One scratch file per process, so parallel fuzzing jobs do not share it; in memory
        // where the system offers /dev/shm.
        std::string makeScratchPath()
        {
            const std::filesystem::path folder =
                std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
            return (folder / ("secured-player-fuzz-" + std::to_string(getpid()) + ".mp4")).string();
        }

        void writeScratch(const uint8_t* data, size_t size)
        {
            std::ofstream out(scratchPath, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
            if (!out)
                throw std::runtime_error("Cannot write the scratch file " + scratchPath);
        }

        // As the parse task makes it: the maker's boxes known, media data passed over.
        std::shared_ptr<ISOBMFF::Parser> makeParser()
        {
            auto parser = std::make_shared<ISOBMFF::Parser>();
            OFXParser::registerMakerBoxes(*parser);
            parser->SetOptions(static_cast<uint64_t>(ISOBMFF::Parser::Options::SkipMediaDataPayload));
            return parser;
        }

        // Everything the player does with a parsed file. What a crafted file can make an
        // extractor throw ends the file as unsigned, as in the task; anything else escapes.
        void describeExtractAndVerify(const std::shared_ptr<ISOBMFF::Parser>& parser, const QString& path,
                                      QPromise<OFXParser::VerificationStatus>& promise)
        {
            std::ostream nowhere(nullptr);
            // Writing to a stream without a buffer throws the text away but still runs ToString
            // over the whole tree.
            nowhere << parser->GetFile()->ToString();

            try
            {
                OFXParser::TimelineExtractor timeline(parser);
                OFXParser::TimelineData      timelineData;
                timelineData.segments   = timeline.extractSegments();
                timelineData.utcOffsets = timeline.extractUtcOffsets();
                // Reported once the timeline has been extracted, before the description and the
                // signature.
                promise.addResult(OFXParser::kInProgress);

                OFXParser::VideoDescriptionExtractor describer(parser);
                const OFXParser::OnvifMetaData       description = describer.extractOnvifMetaData();
                const OFXParser::VideoData           video       = describer.extractVideoData();
                // The device id is the device text up to its first space: "Cam 4.2" gives "Cam",
                // and an empty device gives an empty id.
                const QString                        deviceId    = description.device.section(QLatin1Char(' '), 0, 0);

                OFXParser::SignatureData signature = OFXParser::SignatureExtractor(parser).extract();
                // A file lacking either a signature or a certificate ends as unsigned without
                // reaching the verifier.
                if (signature.signature.isEmpty() || signature.certificate.isEmpty())
                {
                    promise.addResult(OFXParser::kNotSigned);
                    return;
                }
                // The verifier is given the same promise, so whatever it reports joins the list
                // that runOne reads.
                OFXParser::OXFVerifier(rootPem).verify(std::move(signature), path, deviceId, promise);
            }
            catch (const std::exception&)
            {
                // Statuses reported before the throw remain, and this one goes last, for example
                // kParsing, kInProgress, kNotSigned.
                promise.addResult(OFXParser::kNotSigned);
            }
        }
    }

    void initialise(QByteArray rootCertificatePem)
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // Loads the TLS back end once, here rather than inside the first input.
        if (QSslCertificate::fromData(rootCertificatePem, QSsl::Pem).isEmpty())
            throw std::runtime_error("The fuzzing root is not a PEM certificate");
        rootPem     = std::move(rootCertificatePem);
        scratchPath = makeScratchPath();
        std::atexit([] { std::remove(scratchPath.c_str()); });
    }

    OFXParser::VerificationStatus runOne(const uint8_t* data, size_t size)
    {
        writeScratch(data, size);
        const QString path = QString::fromStdString(scratchPath);

        QPromise<OFXParser::VerificationStatus> promise;
        promise.start();
        // Reported first, so the result list is never empty when last() is called below.
        promise.addResult(OFXParser::kParsing);

        const auto parser = makeParser();
        bool       parsed = true;
        try
        {
            parser->Parse(scratchPath);
        }
        catch (...)
        {
            // Any exception from the parser, standard or not, ends the file as unsigned, and
            // extraction is skipped.
            parsed = false;
            promise.addResult(OFXParser::kNotSigned);
        }
        if (parsed)
            describeExtractAndVerify(parser, path, promise);

        promise.finish();
        const QList<OFXParser::VerificationStatus> reported = promise.future().results();
        return reported.last();
    }
}
