#pragma once

#include "ParseResults.hpp"
#include "SignatureExtractor.hpp"

#include <QObject>
#include <QPromise>
#include <QSslCertificate>

#include <openssl/types.h>

namespace OFXParser
{
    class ExportFile;

    // The verdict on a signed export: the device certificate must name the device and be issued
    // under the root certificate, and its key must have signed (RSA-PSS, SHA-256, 20-byte salt)
    // the digest of the file's signed content, and the file must not have changed while it was
    // verified. Reports exactly one final status through the promise, or none when the task is
    // cancelled; a cancelled task logs no verdict.
    class OXFVerifier : public QObject
    {
        Q_OBJECT

    public:
        explicit OXFVerifier(QObject* parent = nullptr);
        // Checks device certificates against the given root (PEM) instead of the built-in one.
        explicit OXFVerifier(QByteArray rootCertificatePem, QObject* parent = nullptr);

        // Hashes the export through the open file that it was parsed from; the path names the
        // file in the log.
        void verify(SignatureData data, const ExportFile& file, const QString& path, const QString& deviceId,
                    QPromise<VerificationStatus>& promise);

    private:
        enum class HashOutcome
        {
            Hashed,
            Canceled,
            ReadFailed
        };

        void        verifyFile(const ExportFile& file, QPromise<VerificationStatus>& promise);
        HashOutcome hashSignedContent(const ExportFile& file, QByteArray& digest, QPromise<VerificationStatus>& promise) const;
        bool        verifySignature(const QByteArray& digest) const;
        bool        verifyCertificate(X509* deviceCertificate) const;
        bool        verifyPssSignature(const QByteArray& digest, EVP_PKEY* key) const;
        void        reportTampered(QPromise<VerificationStatus>& promise, const char* reason) const;
        void        reportVerdict(QPromise<VerificationStatus>& promise, VerificationStatus verdict) const;
        void        reportCanceled(QPromise<VerificationStatus>& promise) const;

        QByteArray      rootCertificatePem;
        QSslCertificate certificate;
        QString         filePath;
        SignatureData   data;
    };
}
