/*
 * Creates RSA test keys and X.509 certificates with OpenSSL. A CertificateAuthority holds a key
 * and its certificate, either made self-signed, loaded from PEM files or issued by another
 * authority, and it issues device certificates whose key and DER encoding come back as
 * DeviceCredentials. All certificates made here pass through MakeCertificate, which sets a random
 * serial, validity relative to now, the names and the authority or end-entity extensions, then
 * signs with the issuer's key. DeviceCredentials signs content with RSA-PSS over SHA-256 and turns
 * its DER certificate back into PEM on demand.
 */
#include "SecuredExport.hpp"

#include "OpenSslHandles.hpp"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>

namespace SecuredExport
{
    namespace
    {
        constexpr long kHour     = 60 * 60;
        constexpr long kDay      = 24 * kHour;
        // 3650 days, ignoring leap days.
        constexpr long kTenYears = 3650 * kDay;

        struct Validity
        {
            // Seconds relative to the moment the certificate is made; a negative value lies in the
            // past, so -kHour makes a certificate valid from an hour before it was made.
            long notBefore;  // seconds from now
            long notAfter;
        };

        std::shared_ptr<EVP_PKEY> GenerateRsaKey(int bits)
        {
            PkeyCtxHandle context(Check(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), "EVP_PKEY_CTX_new_from_name"));
            Check(EVP_PKEY_keygen_init(context.get()), "EVP_PKEY_keygen_init");
            // The bit count goes straight to OpenSSL, which rejects sizes it will not generate.
            Check(EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits), "EVP_PKEY_CTX_set_rsa_keygen_bits");
            EVP_PKEY* key = nullptr;
            Check(EVP_PKEY_generate(context.get(), &key), "EVP_PKEY_generate");
            return ShareKey(key);
        }

        void AddNameEntry(X509_NAME* name, const char* field, const std::string& value)
        {
            // Location -1 appends the entry and set 0 starts a new RDN; the explicit length means
            // the value needs no terminating NUL.
            Check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value.data()),
                                             int(value.size()), -1, 0),
                  "X509_NAME_add_entry_by_txt");
        }

        // The organisation is always present; the common name is optional, and each further name
        // becomes its own CN entry, so a subject can carry zero, one or several CNs.
        X509NameHandle MakeName(const std::optional<std::string>& commonName, const std::vector<std::string>& furtherCommonNames = {})
        {
            X509NameHandle name(Check(X509_NAME_new(), "X509_NAME_new"));
            AddNameEntry(name.get(), "O", "Secured Export Tests");
            if (commonName)
                AddNameEntry(name.get(), "CN", *commonName);
            for (const std::string& further : furtherCommonNames)
                AddNameEntry(name.get(), "CN", further);
            return name;
        }

        // issuer is null for a self-signed certificate.
        void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
        {
            X509V3_CTX context;
            // Without a configuration database, extension values cannot refer to configuration
            // sections.
            X509V3_set_ctx_nodb(&context);
            // For a self-signed certificate the certificate is its own issuer in the context,
            // which the key identifier extensions read from.
            X509V3_set_ctx(&context, issuer ? issuer : certificate, certificate, nullptr, nullptr, 0);
            ExtensionHandle extension(Check(X509V3_EXT_conf_nid(nullptr, &context, nid, value), "X509V3_EXT_conf_nid"));
            Check(X509_add_ext(certificate, extension.get(), -1), "X509_add_ext");
        }

        // A version 3 certificate for subjectKey, signed with issuerKey (SHA-256, PKCS #1 v1.5).
        std::shared_ptr<X509> MakeCertificate(const X509_NAME* subject, EVP_PKEY* subjectKey, X509* issuer, EVP_PKEY* issuerKey,
                                              Validity validity, bool authority)
        {
            std::shared_ptr<X509> certificate = ShareCertificate(Check(X509_new(), "X509_new"));
            X509*                 x509        = certificate.get();
            Check(X509_set_version(x509, X509_VERSION_3), "X509_set_version");

            std::uint64_t serial = 0;
            Check(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial), "RAND_bytes");
            // The random 64 bits are shifted right by one, so the serial is below 2^63.
            Check(ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), serial >> 1), "ASN1_INTEGER_set_uint64");

            // Each time is set to now plus the given offset in seconds.
            Check(X509_gmtime_adj(X509_getm_notBefore(x509), validity.notBefore), "X509_gmtime_adj");
            Check(X509_gmtime_adj(X509_getm_notAfter(x509), validity.notAfter), "X509_gmtime_adj");
            Check(X509_set_subject_name(x509, subject), "X509_set_subject_name");
            // A self-signed certificate names its own subject as issuer.
            Check(X509_set_issuer_name(x509, issuer ? X509_get_subject_name(issuer) : subject), "X509_set_issuer_name");
            Check(X509_set_pubkey(x509, subjectKey), "X509_set_pubkey");

            AddExtension(x509, issuer, NID_basic_constraints, authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
            AddExtension(x509, issuer, NID_key_usage, authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
            AddExtension(x509, issuer, NID_subject_key_identifier, "hash");
            // The subject key identifier is added on the line before; for a self-signed
            // certificate that is the issuer's identifier this extension takes.
            AddExtension(x509, issuer, NID_authority_key_identifier, "keyid:always");

            // Signing comes last because the signature covers every field and extension set above;
            // any change after it would leave the signature not matching.
            Check(X509_sign(x509, issuerKey, EVP_sha256()), "X509_sign");
            return certificate;
        }

        Bytes ToDer(X509* certificate)
        {
            // The first call, with no output buffer, only returns the encoded length used to size
            // the buffer.
            Bytes          der(std::size_t(Check(i2d_X509(certificate, nullptr), "i2d_X509")));
            unsigned char* cursor = der.data();
            // The second call writes into the buffer and advances cursor past the written bytes.
            Check(i2d_X509(certificate, &cursor), "i2d_X509");
            return der;
        }

        void WriteText(const std::string& path, const std::string& text)
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << text;
            // Flushing before the check makes a failed write show up here rather than at
            // destruction.
            if (!out.flush())
                throw std::runtime_error("Cannot write " + path);
        }

        BioHandle OpenForReading(const std::string& path)
        {
            BioHandle bio(BIO_new_file(path.c_str(), "r"));
            if (!bio)
                ThrowOpenSslError("Cannot read " + path);
            return bio;
        }
    }

    DeviceCredentials::DeviceCredentials(std::shared_ptr<EVP_PKEY> key, Bytes certificateDer)
        : key(std::move(key)), certificateDer(std::move(certificateDer))
    {
    }

    std::string DeviceCredentials::CertificatePem() const
    {
        const unsigned char*  cursor = certificateDer.data();
        std::shared_ptr<X509> certificate =
            ShareCertificate(Check(d2i_X509(nullptr, &cursor, long(certificateDer.size())), "d2i_X509"));
        return WritePem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }, "PEM_write_bio_X509");
    }

    std::string DeviceCredentials::PublicKeyPem() const
    {
        return WritePem([&](BIO* bio) { return PEM_write_bio_PUBKEY(bio, key.get()); }, "PEM_write_bio_PUBKEY");
    }

    std::size_t DeviceCredentials::SignatureLength() const
    {
        // For RSA this is the modulus length in bytes, for example 256 for a 2048-bit key, which
        // is also the length of every signature Sign makes.
        return std::size_t(Check(EVP_PKEY_get_size(key.get()), "EVP_PKEY_get_size"));
    }

    Bytes DeviceCredentials::Sign(const Bytes& content, int saltLength) const
    {
        // OpenSSL gives negative salt lengths special meanings; a test wants the number it names.
        if (saltLength < 0)
            throw std::runtime_error("The PSS salt length must not be negative");

        MdCtxHandle   context(Check(EVP_MD_CTX_new(), "EVP_MD_CTX_new"));
        EVP_PKEY_CTX* keyContext = nullptr;  // owned by context
        Check(EVP_DigestSignInit(context.get(), &keyContext, EVP_sha256(), nullptr, key.get()), "EVP_DigestSignInit");
        // PSS padding is set before the salt length, since OpenSSL accepts a PSS salt length only
        // once PSS padding is chosen.
        Check(EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PSS_PADDING), "EVP_PKEY_CTX_set_rsa_padding");
        // The salt length is taken literally, for example 32 for a salt as long as the SHA-256
        // digest.
        Check(EVP_PKEY_CTX_set_rsa_pss_saltlen(keyContext, saltLength), "EVP_PKEY_CTX_set_rsa_pss_saltlen");
        Check(EVP_PKEY_CTX_set_rsa_mgf1_md(keyContext, EVP_sha256()), "EVP_PKEY_CTX_set_rsa_mgf1_md");

        std::size_t length = 0;
        // With a null buffer the call reports the largest signature length rather than signing.
        Check(EVP_DigestSign(context.get(), nullptr, &length, content.data(), content.size()), "EVP_DigestSign");
        Bytes signature(length);
        Check(EVP_DigestSign(context.get(), signature.data(), &length, content.data(), content.size()), "EVP_DigestSign");
        // The second call stores the real length, which may be shorter than the first estimate.
        signature.resize(length);
        return signature;
    }

    CertificateAuthority::CertificateAuthority(std::shared_ptr<EVP_PKEY> key, std::shared_ptr<X509> certificate)
        : key(std::move(key)), certificate(std::move(certificate))
    {
    }

    CertificateAuthority::CertificateAuthority(int keyBits, const std::string& commonName)
        : key(GenerateRsaKey(keyBits))
    {
        X509NameHandle name = MakeName(commonName);
        // The key signs its own certificate, valid from an hour ago for ten years and marked as a
        // certificate authority.
        certificate         = MakeCertificate(name.get(), key.get(), nullptr, key.get(), {-kHour, kTenYears}, true);
    }

    CertificateAuthority CertificateAuthority::Load(const std::string& certificatePemPath, const std::string& keyPemPath)
    {
        BioHandle             certificateFile = OpenForReading(certificatePemPath);
        std::shared_ptr<X509> certificate     = ShareCertificate(
            Check(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), "PEM_read_bio_X509"));
        BioHandle                 keyFile = OpenForReading(keyPemPath);
        std::shared_ptr<EVP_PKEY> key =
            ShareKey(Check(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), "PEM_read_bio_PrivateKey"));
        // A certificate and key that do not belong together are refused here, before an authority
        // is built from them.
        if (X509_check_private_key(certificate.get(), key.get()) != 1)
            ThrowOpenSslError(keyPemPath + " does not hold the key of " + certificatePemPath);
        return CertificateAuthority(std::move(key), std::move(certificate));
    }

    std::string CertificateAuthority::CertificatePem() const
    {
        return WritePem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }, "PEM_write_bio_X509");
    }

    void CertificateAuthority::WriteCertificatePem(const std::string& path) const
    {
        WriteText(path, CertificatePem());
    }

    void CertificateAuthority::Save(const std::string& certificatePemPath, const std::string& keyPemPath) const
    {
        WriteCertificatePem(certificatePemPath);
        // The key file is made private before the key is written into it.
        WriteText(keyPemPath, "");
        // Only the owner may read or write the file, and the permissions stay in place when the
        // next write truncates and refills it.
        std::filesystem::permissions(keyPemPath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        WriteText(keyPemPath, WritePem(
                                  [&](BIO* bio) {
                                      // No cipher is given, so the key is written unencrypted, and
                                      // Load can read it back without a passphrase.
                                      return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                                  },
                                  "PEM_write_bio_PrivateKey"));
    }

    DeviceCredentials CertificateAuthority::Issue(const DeviceCertificateOptions& options) const
    {
        std::shared_ptr<EVP_PKEY> deviceKey = GenerateRsaKey(options.keyBits);
        X509NameHandle            subject   = MakeName(options.commonName, options.furtherCommonNames);
        // An expired certificate ran from two days ago to one day ago, so it is already past its
        // end when issued.
        const Validity            validity  = options.expired ? Validity{-2 * kDay, -kDay} : Validity{-kHour, kTenYears};
        std::shared_ptr<X509>     device =
            MakeCertificate(subject.get(), deviceKey.get(), certificate.get(), key.get(), validity, false);
        return DeviceCredentials(std::move(deviceKey), ToDer(device.get()));
    }

    CertificateAuthority CertificateAuthority::IssueAuthority(const std::string& commonName, int keyBits) const
    {
        std::shared_ptr<EVP_PKEY> authorityKey = GenerateRsaKey(keyBits);
        X509NameHandle            subject      = MakeName(commonName);
        std::shared_ptr<X509>     issued =
            MakeCertificate(subject.get(), authorityKey.get(), certificate.get(), key.get(), {-kHour, kTenYears}, true);
        return CertificateAuthority(std::move(authorityKey), std::move(issued));
    }
}
