#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace ISOBMFF
{
    class Parser;
}

namespace OFXParser
{
    // The signature material of an export and where its boxes lie in the file. When the
    // certificate or the signature is empty, the numbers mean nothing.
    struct SignatureData
    {
        QByteArray certificate;  // the cert box's payload: the device certificate, DER
        QByteArray signature;    // the sibo box's payload
        int64_t    metaOffset = 0;
        int64_t    metaSize   = 0;  // payload length of the top-level meta box
        int64_t    iproOffset = 0;
        int64_t    siboOffset = 0;  // the signature bytes start 8 bytes later
        int64_t    signedEnd  = 0;  // siboOffset plus the schi payload length
        // A file signed again carries its later signings as further sinf boxes at the end of
        // ipro, after signedEnd. When the bytes from signedEnd on are exactly such a run of
        // whole sinf boxes and ipro and meta end with them, this is where they end; -1 when
        // anything else lies after signedEnd inside meta.
        int64_t laterSigningsEnd = -1;
    };

    class SignatureExtractor : public QObject
    {
        Q_OBJECT

    public:
        explicit SignatureExtractor(std::shared_ptr<ISOBMFF::Parser> parser, QObject* parent = nullptr);

        SignatureData extract() const;

    private:
        std::shared_ptr<ISOBMFF::Parser> parser;
    };
}
