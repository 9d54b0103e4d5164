#include "OXFVerifier.hpp"

#include "ExportFile.hpp"
#include "OpenSslHandles.hpp"
#include "RootCertificate.hpp"

#include <QDebug>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <optional>

namespace OFXParser
{
    namespace
    {
        // Large reads: the file is read straight into the buffer, with few system calls.
        constexpr qint64 chunkBytes     = 1024 * 1024;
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

        // The first common name of the certificate's subject in the subject's own (DER) order;
        // none when the bytes are no certificate or its subject has no common name.
        std::optional<QString> firstCommonName(const QByteArray& der)
        {
            const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
            X509Handle  certificate(d2i_X509(nullptr, &cursor, static_cast<long>(der.size())));
            if (!certificate)
                return std::nullopt;
            const X509_NAME* subject = X509_get_subject_name(certificate.get());
            const int        index   = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
            if (index < 0)
                return std::nullopt;
            unsigned char* text   = nullptr;
            const int      length = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
            if (length < 0)
                return std::nullopt;
            QString name = QString::fromUtf8(reinterpret_cast<const char*>(text), length);
            OPENSSL_free(text);
            return name;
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

    void OXFVerifier::verify(SignatureData signatureData, const ExportFile& file, const QString& path, const QString& deviceId,
                             QPromise<VerificationStatus>& promise)
    {
        data     = std::move(signatureData);
        filePath = path;

        certificate = QSslCertificate(data.certificate, QSsl::Der);
        if (certificate.isNull())
        {
            reportTampered(promise, "Failed to create QSslCertificate.");
            return;
        }

        // Compared exactly, letter case included.
        const std::optional<QString> commonName = firstCommonName(data.certificate);
        if (!commonName || *commonName != deviceId)
        {
            reportTampered(promise, "Device ID missmatch");
            return;
        }
        verifyFile(file, promise);
    }

    void OXFVerifier::verifyFile(const ExportFile& file, QPromise<VerificationStatus>& promise)
    {
        // A file signed again keeps its signed range short of the end; what follows may only be
        // the later signings themselves. Anything else there (a forged reference point, a
        // replaced time-zone table) would otherwise pass unseen.
        if (data.signedEnd < data.metaOffset + data.metaSize && data.laterSigningsEnd != file.identity().size)
        {
            reportTampered(promise, "Unsigned data follows the signed range");
            return;
        }

        QByteArray digest;
        switch (hashSignedContent(file, digest, promise))
        {
            case HashOutcome::Canceled:
                reportCanceled(promise);
                return;
            case HashOutcome::ReadFailed:
                // The file no longer holds what was parsed: it cannot be the signed file.
                reportTampered(promise, "Failed to read data");
                return;
            case HashOutcome::Hashed:
                break;
        }
        // The parse and the hash read this one open file; it must still be unchanged and, where
        // the player opens the file again by its path, still the one that path names.
        if (!file.unchanged())
        {
            reportTampered(promise, "The file changed while it was being verified");
            return;
        }

        reportVerdict(promise, verifySignature(digest) ? kVerified : kTampered);
    }

    // Every tampered verdict is logged with its reason.
    void OXFVerifier::reportTampered(QPromise<VerificationStatus>& promise, const char* reason) const
    {
        if (!promise.isCanceled())
            qInfo() << reason << filePath;
        reportVerdict(promise, kTampered);
    }

    // The verdict line names its file: in a session of several files each verdict is read as the
    // one of the file it follows. A task cancelled meanwhile has been superseded by the next
    // file, and gives no verdict that could be taken for that file's.
    void OXFVerifier::reportVerdict(QPromise<VerificationStatus>& promise, VerificationStatus verdict) const
    {
        if (promise.isCanceled())
        {
            reportCanceled(promise);
            return;
        }
        qInfo() << "Validation result " << (verdict == kVerified ? "kVerified" : "kTampered") << filePath;
        promise.addResult(verdict);
    }

    void OXFVerifier::reportCanceled(QPromise<VerificationStatus>& promise) const
    {
        qDebug() << "verify operation canceled" << filePath;
        promise.addResult(kCanceled);
    }

    OXFVerifier::HashOutcome OXFVerifier::hashSignedContent(const ExportFile& file, QByteArray& digest, QPromise<VerificationStatus>& promise) const
    {
        // The signed content is the file up to the end of the protection branch (when the file
        // was signed again later) or to its end, with the signature zeroed and, in the first
        // case, the meta and ipro sizes written as if both boxes ended where the signing ended.
        const bool         signedRangeOnly = data.signedEnd < data.metaOffset + data.metaSize;
        const qint64       end             = signedRangeOnly ? data.signedEnd : file.identity().size;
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
            if (file.read(position, chunk.data(), wanted) != wanted)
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
