#pragma once

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace OFXParser
{
    // Owning handles for OpenSSL objects: each is freed by its own function on every path.
    template <typename T, auto Free>
    struct OpenSslDeleter
    {
        void operator()(T* object) const { Free(object); }
    };

    using BioHandle        = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;
    using X509Handle       = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;
    using KeyHandle        = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
    using KeyContextHandle = std::unique_ptr<EVP_PKEY_CTX, OpenSslDeleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
    using DigestHandle     = std::unique_ptr<EVP_MD_CTX, OpenSslDeleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
}
