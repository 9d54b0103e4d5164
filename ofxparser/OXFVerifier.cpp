#include "OXFVerifier.hpp"

#include "OpenSslHandles.hpp"
#include "RootCertificate.hpp"

#include <QDebug>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>

namespace OFXParser
{
    namespace
    {
        constexpr qint64 chunkBytes     = 64 * 1024;
        constexpr int    pssSaltLength  = 20;
        constexpr int    sha256Bytes    = 32;

        // A change the signer made to the file's bytes before hashing them: these bytes stand at
        // this offset of the signed content.
        struct Replacement
        {
            qint64     offset;
            QByteArray bytes;
        };

        QByteArray bigEndian32(qint64 value)
        {
            const auto word = static_cast<quint32>(value);
            const char bytes[4] = {char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
            return QByteArray(bytes, 4);
        }

        // Applies every replacement that lies wholly within [from, end) to the chunk of the
        // content that starts at `position`.
        void applyReplacements(QByteArray& chunk, qint64 position, const QList<Replacement>& replacements, qint64 from, qint64 end)
        {
            for (const Replacement& replacement : replacements)
            {
                const qint64 first = replacement.offset;
                const qint64 last  = first + replacement.bytes.size();
                if (first < from || last > end)
                    continue;
                const qint64 overlapBegin = std::max(first, position);
                const qint64 overlapEnd   = std::min(last, position + chunk.size());
                for (qint64 i = overlapBegin; i < overlapEnd; ++i)
                    chunk[i - position] = replacement.bytes[i - first];
            }
        }

        // Drains this thread's OpenSSL error queue into the log, so each check starts clean.
        void logOpenSslErrors()
        {
            while (unsigned long code = ERR_get_error())
                qDebug() << "ERR_get_error: " << code;
        }

        X509Handle readPemCertificate(const QByteArray& pem, const char* bioFailure, const char* readFailure)
        {
            BioHandle bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
            if (!bio)
            {
                qDebug() << bioFailure;
                return nullptr;
            }
            X509Handle certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
            if (!certificate)
                qDebug() << readFailure;
            return certificate;
        }
    }

    OXFVerifier::OXFVerifier(QObject* parent)
        : OXFVerifier(builtInRootCertificate(), parent)
    {
    }

    OXFVerifier::OXFVerifier(QByteArray rootCertificatePem, QObject* parent)
        : QObject(parent), rootCertificatePem(std::move(rootCertificatePem))
    {
    }

    void OXFVerifier::verify(SignatureData signatureData, const QString& path, const QString& deviceId, QPromise<VerificationStatus>& promise)
    {
        filePath    = path;
        data        = std::move(signatureData);

        certificate = QSslCertificate(data.certificate, QSsl::Der);
        if (certificate.isNull())
        {
            qDebug() << "Failed to create QSslCertificate.";
            promise.addResult(kTampered);
            return;
        }

        const QStringList commonNames = certificate.subjectInfo(QSslCertificate::CommonName);
        if (commonNames.isEmpty() || commonNames.first() != deviceId)
        {
            qDebug() << "Device ID missmatch";
            promise.addResult(kTampered);
            return;
        }
        verifyFile(promise);
    }

    void OXFVerifier::verifyFile(QPromise<VerificationStatus>& promise)
    {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
        {
            qDebug() << "Failed to open video file";
            promise.addResult(kNotSigned);
            return;
        }

        const qint64 fileSize = file.size();
        // A file signed again keeps its signed range short of the end; what follows may only be
        // the later signings themselves. Anything else there (a forged reference point, a
        // replaced time-zone table) would otherwise pass unseen.
        if (data.signedEnd < data.metaOffset + data.metaSize && data.laterSigningsEnd != fileSize)
        {
            qDebug() << "Unsigned data follows the signed range";
            qInfo() << "Validation result " << "kTampered";
            promise.addResult(kTampered);
            return;
        }

        QByteArray digest;
        switch (hashSignedContent(file, fileSize, digest, promise))
        {
            case HashOutcome::Canceled:
                qDebug() << "verify operation canceled";
                promise.addResult(kCanceled);
                return;
            case HashOutcome::ReadFailed:
                // The file no longer holds what was parsed: it cannot be the signed file.
                qDebug() << "Failed to read data";
                qInfo() << "Validation result " << "kTampered";
                promise.addResult(kTampered);
                return;
            case HashOutcome::Hashed:
                break;
        }

        const bool verified = verifySignature(digest);
        qInfo() << "Validation result " << (verified ? "kVerified" : "kTampered");
        promise.addResult(verified ? kVerified : kTampered);
    }

    OXFVerifier::HashOutcome OXFVerifier::hashSignedContent(QFile& file, qint64 fileSize, QByteArray& digest, QPromise<VerificationStatus>& promise) const
    {
        // The signed content is the file up to the end of the protection branch (when the file
        // was signed again later) or to its end, with the signature zeroed and, in the first
        // case, the meta and ipro sizes written as if both boxes ended where the signing ended.
        const bool         signedRangeOnly = data.signedEnd < data.metaOffset + data.metaSize;
        const qint64       end             = signedRangeOnly ? data.signedEnd : fileSize;
        const qint64       from            = signedRangeOnly ? data.metaOffset : 0;
        QList<Replacement> replacements{{data.siboOffset + 8, QByteArray(data.signature.size(), '\0')}};
        if (signedRangeOnly)
        {
            replacements.append({data.iproOffset, bigEndian32(data.signedEnd - data.iproOffset)});
            replacements.append({data.metaOffset, bigEndian32(data.signedEnd - data.metaOffset)});
        }

        DigestHandle sha256(EVP_MD_CTX_new());
        if (!sha256 || EVP_DigestInit_ex(sha256.get(), EVP_sha256(), nullptr) != 1)
            return HashOutcome::ReadFailed;

        QByteArray chunk(chunkBytes, '\0');
        for (qint64 position = 0; position < end;)
        {
            if (promise.isCanceled())
                return HashOutcome::Canceled;
            const qint64 wanted = std::min(chunkBytes, end - position);
            chunk.resize(wanted);
            if (file.read(chunk.data(), wanted) != wanted)
                return HashOutcome::ReadFailed;
            applyReplacements(chunk, position, replacements, from, end);
            EVP_DigestUpdate(sha256.get(), chunk.constData(), static_cast<size_t>(wanted));
            position += wanted;
        }

        digest.resize(sha256Bytes);
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(sha256.get(), reinterpret_cast<unsigned char*>(digest.data()), &length) != 1 || length != sha256Bytes)
            return HashOutcome::ReadFailed;
        return HashOutcome::Hashed;
    }

    bool OXFVerifier::verifySignature(const QByteArray& digest) const
    {
        ERR_clear_error();
        X509Handle device = readPemCertificate(certificate.toPem(), "Failed to create BIO for certificate",
                                               "Failed to read certificate as xs509 structure");
        if (!device)
            return false;

        KeyHandle key(X509_get_pubkey(device.get()));
        if (!key)
        {
            qDebug() << "Failed to get public key using x509 structure";
            return false;
        }
        if (!verifyCertificate(device.get()))
        {
            qInfo() << "Certificate is not valid";
            return false;
        }
        logOpenSslErrors();
        return verifyPssSignature(digest, key.get());
    }

    bool OXFVerifier::verifyCertificate(X509* deviceCertificate) const
    {
        X509Handle root = readPemCertificate(rootCertificatePem, "Failed to create BIO for certificate data",
                                             "Failed to load certificate into X509 structure");
        if (!root)
            return false;
        KeyHandle rootKey(X509_get_pubkey(root.get()));
        if (!rootKey)
        {
            qDebug() << "EVP_PKEY is invalid";
            return false;
        }
        const int result = X509_verify(deviceCertificate, rootKey.get());
        if (result < 0)
            qDebug() << "Certificate check failed inside OpenSSL";  // not merely a wrong signature
        return result == 1;
    }

    bool OXFVerifier::verifyPssSignature(const QByteArray& digest, EVP_PKEY* key) const
    {
        ERR_clear_error();
        KeyContextHandle context(EVP_PKEY_CTX_new(key, nullptr));
        if (!context)
        {
            qDebug() << "Failed to create EVP_PKEY_CTX";
            return false;
        }
        if (EVP_PKEY_verify_init(context.get()) <= 0)
        {
            qDebug() << "Failed to EVP_PKEY_verify";
            return false;
        }
        if (EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PSS_PADDING) <= 0)
        {
            qDebug() << "Failed to set RSA PSS padding";
            return false;
        }
        if (EVP_PKEY_CTX_set_signature_md(context.get(), EVP_sha256()) <= 0)
        {
            qDebug() << "Failed to set signature EVP_sha256";
            return false;
        }
        if (EVP_PKEY_CTX_set_rsa_pss_saltlen(context.get(), pssSaltLength) <= 0)
        {
            qDebug() << "Failed to set RSA PSS salt length";
            return false;
        }
        const int result = EVP_PKEY_verify(context.get(), reinterpret_cast<const unsigned char*>(data.signature.constData()),
                                           static_cast<size_t>(data.signature.size()),
                                           reinterpret_cast<const unsigned char*>(digest.constData()), static_cast<size_t>(digest.size()));
        if (result < 0)
            qDebug() << "Signature check failed inside OpenSSL";  // not merely a wrong signature
        logOpenSslErrors();
        return result == 1;
    }
}
