/*
 * Feeds one fuzzing input through OFXParser::parseAndVerify, the player's own task body, by
 * writing the input to a per-process scratch file. initialise must run once first: it sets the
 * root certificate and the scratch path that run uses, and arranges for the file to be removed at
 * exit. run makes a promise, passes it to parseAndVerify and returns the last result the promise
 * holds.
 */
#include "FuzzInput.hpp"

#include "ParseAndVerify.hpp"

#include <ISOBMFF/File.hpp>

#include <QFuture>
#include <QPromise>
#include <QSslCertificate>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace FuzzInput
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
            // Truncated, so bytes from a longer earlier input never trail a shorter one.
            std::ofstream out(scratchPath, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
            if (!out)
                throw std::runtime_error("Cannot write the scratch file " + scratchPath);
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
        // Removes the scratch file at normal process exit, so each fuzzing job cleans up its own
        // file.
        std::atexit([] { std::remove(scratchPath.c_str()); });
    }

    OFXParser::VerificationStatus run(const uint8_t* data, size_t size)
    {
        writeScratch(data, size);

        OFXParser::ParseAndVerifyOutputs outputs;
        outputs.parsed = [](const ISOBMFF::File& file) {
            // A stream without a buffer throws away what it is given, but ToString still walks the
            // whole box tree.
            std::ostream nowhere(nullptr);
            nowhere << file.ToString();
        };
        QPromise<OFXParser::VerificationStatus> promise;
        promise.start();
        OFXParser::parseAndVerify(QString::fromStdString(scratchPath), rootPem, promise, outputs);
        promise.finish();
        // Only the last reported status is returned; earlier ones are dropped.
        return promise.future().results().last();
    }
}
