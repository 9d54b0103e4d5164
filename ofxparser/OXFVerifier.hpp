#pragma once

#include "ParseResults.hpp"
#include "SignatureExtractor.hpp"

#include <QFile>
#include <QObject>
#include <QPromise>
#include <QSslCertificate>

#include <openssl/types.h>

namespace OFXParser
{
    // The verdict on a signed export: the device certificate must name the device and be issued
    // under the root certificate, and its key must have signed (RSA-PSS, SHA-256, 20-byte salt)
    // the digest of the file's signed content. Reports exactly one final status through the
    // promise, or none when the task is cancelled.
    class OXFVerifier : public QObject
    {
        Q_OBJECT

    public:
        explicit OXFVerifier(QObject* parent = nullptr);
        // Checks device certificates against the given root (PEM) instead of the built-in one.
        explicit OXFVerifier(QByteArray rootCertificatePem, QObject* parent = nullptr);

        void verify(SignatureData data, const QString& filePath, const QString& deviceId, QPromise<VerificationStatus>& promise);

    private:
        enum class HashOutcome
        {
            Hashed,
            Canceled,
            ReadFailed
        };

        void        verifyFile(QPromise<VerificationStatus>& promise);
        HashOutcome hashSignedContent(QFile& file, qint64 fileSize, QByteArray& digest, QPromise<VerificationStatus>& promise) const;
        bool        verifySignature(const QByteArray& digest) const;
        bool        verifyCertificate(X509* deviceCertificate) const;
        bool        verifyPssSignature(const QByteArray& digest, EVP_PKEY* key) const;

        QByteArray      rootCertificatePem;
        QSslCertificate certificate;
        QString         filePath;
        SignatureData   data;
    };
}
