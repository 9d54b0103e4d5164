#pragma once

#include "ParseResults.hpp"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// One fuzzing input through the player's own parse-and-verify task body: the bytes are written
// to a scratch file, which the task opens, parses, describes (the box tree as text, which the
// player never asks for but the library offers), extracts and verifies under a test root.
// Shared by the fuzz target and the replay of its committed inputs.
namespace FuzzInput
{
    // Once per process, before the first run: a quiet Qt message handler (the extractors log
    // every missing box), the TLS back end behind QSslCertificate loaded, and the root that
    // device certificates are checked against. Throws when the root is not a PEM certificate.
    void initialise(QByteArray rootCertificatePem);

    // Runs one input and returns the last status the task reported.
    OFXParser::VerificationStatus run(const uint8_t* data, size_t size);
}
