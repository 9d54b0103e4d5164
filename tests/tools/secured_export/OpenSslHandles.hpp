#pragma once

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

// Ownership of OpenSSL objects: each one is freed by its own free function, on every path.
namespace SecuredExport
{
    template <typename T, void (*Free)(T*)>
    struct OpenSslFree
    {
        void operator()(T* object) const { Free(object); }
    };

    template <typename T, void (*Free)(T*)>
    using OpenSslHandle = std::unique_ptr<T, OpenSslFree<T, Free>>;

    using BioHandle       = OpenSslHandle<BIO, BIO_free_all>;
    using PkeyCtxHandle   = OpenSslHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
    using MdCtxHandle     = OpenSslHandle<EVP_MD_CTX, EVP_MD_CTX_free>;
    using X509NameHandle  = OpenSslHandle<X509_NAME, X509_NAME_free>;
    using ExtensionHandle = OpenSslHandle<X509_EXTENSION, X509_EXTENSION_free>;

    inline std::shared_ptr<EVP_PKEY> ShareKey(EVP_PKEY* key) { return {key, EVP_PKEY_free}; }
    inline std::shared_ptr<X509>     ShareCertificate(X509* certificate) { return {certificate, X509_free}; }

    // Throws with the step that failed and OpenSSL's first queued error, and empties the queue.
    [[noreturn]] inline void ThrowOpenSslError(const std::string& step)
    {
        char text[256] = "no OpenSSL error queued";
        if (unsigned long code = ERR_get_error())
            ERR_error_string_n(code, text, sizeof text);
        ERR_clear_error();
        throw std::runtime_error(step + ": " + text);
    }

    // Throws when an OpenSSL call reported failure (a null pointer or a result <= 0).
    template <typename T>
    T Check(T result, const char* step)
    {
        if constexpr (std::is_pointer_v<T>)
        {
            if (result == nullptr)
                ThrowOpenSslError(step);
        }
        else if (result <= 0)
            ThrowOpenSslError(step);
        return result;
    }

    // Text written by an OpenSSL writer into a memory buffer.
    template <typename Writer>
    std::string WritePem(Writer write, const char* step)
    {
        BioHandle bio(Check(BIO_new(BIO_s_mem()), "BIO_new"));
        Check(write(bio.get()), step);
        char* data = nullptr;
        long  size = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, std::size_t(size));
    }
}
