#pragma once

#include "ParseResults.hpp"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The path the player takes through a file it opens, run over arbitrary bytes: the bytes are
// written to a scratch file, parsed by path with the maker's boxes and without media data, the
// box tree is described, the timeline, the device description and the signature material are
// extracted, and the signature is verified under a test root. Shared by the fuzz target and the
// replay of its corpus, so both exercise exactly the same calls.
namespace FuzzPath
{
    // Once per process, before the first run: a quiet Qt message handler (the extractors log
    // every missing box), the TLS back end behind QSslCertificate loaded, and the root that
    // device certificates are checked against. Throws when the root is not a PEM certificate.
    void initialise(QByteArray rootCertificatePem);

    // Runs one input and returns the last status reported: kNotSigned when it does not parse,
    // carries no signature, or an extractor threw on malformed values (as the task reports it),
    // otherwise the verifier's verdict.
    OFXParser::VerificationStatus runOne(const uint8_t* data, size_t size);
}
