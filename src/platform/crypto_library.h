// The system's cryptography, opened when a digest or a signature is first asked for rather than mapped before main:
// the first screens need none, and by then the HTTP library, which brings it too, is being opened on a thread.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/shared_library.h"

namespace cloudstep {

struct CryptoLibrary {
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&::EVP_Digest) EVP_Digest = library.function<decltype(::EVP_Digest)>("EVP_Digest");
    decltype(&::EVP_md5) EVP_md5 = library.function<decltype(::EVP_md5)>("EVP_md5");
    decltype(&::EVP_sha256) EVP_sha256 = library.function<decltype(::EVP_sha256)>("EVP_sha256");
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new = library.function<decltype(::EVP_MD_CTX_new)>("EVP_MD_CTX_new");
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free = library.function<decltype(::EVP_MD_CTX_free)>("EVP_MD_CTX_free");
    decltype(&::EVP_DigestSignInit) EVP_DigestSignInit =
        library.function<decltype(::EVP_DigestSignInit)>("EVP_DigestSignInit");
    decltype(&::EVP_DigestSign) EVP_DigestSign = library.function<decltype(::EVP_DigestSign)>("EVP_DigestSign");
    decltype(&::EVP_DigestVerifyInit) EVP_DigestVerifyInit =
        library.function<decltype(::EVP_DigestVerifyInit)>("EVP_DigestVerifyInit");
    decltype(&::EVP_DigestVerify) EVP_DigestVerify = library.function<decltype(::EVP_DigestVerify)>("EVP_DigestVerify");
    decltype(&::EVP_PKEY_Q_keygen) EVP_PKEY_Q_keygen =
        library.function<decltype(::EVP_PKEY_Q_keygen)>("EVP_PKEY_Q_keygen");
    decltype(&::EVP_PKEY_free) EVP_PKEY_free = library.function<decltype(::EVP_PKEY_free)>("EVP_PKEY_free");
    decltype(&::EVP_PKEY_get_id) EVP_PKEY_get_id = library.function<decltype(::EVP_PKEY_get_id)>("EVP_PKEY_get_id");
    decltype(&::EVP_PKEY_get_raw_public_key) EVP_PKEY_get_raw_public_key =
        library.function<decltype(::EVP_PKEY_get_raw_public_key)>("EVP_PKEY_get_raw_public_key");
    decltype(&::EVP_PKEY_new_raw_public_key) EVP_PKEY_new_raw_public_key =
        library.function<decltype(::EVP_PKEY_new_raw_public_key)>("EVP_PKEY_new_raw_public_key");
    decltype(&::PEM_read_bio_PrivateKey) PEM_read_bio_PrivateKey =
        library.function<decltype(::PEM_read_bio_PrivateKey)>("PEM_read_bio_PrivateKey");
    decltype(&::PEM_write_bio_PrivateKey) PEM_write_bio_PrivateKey =
        library.function<decltype(::PEM_write_bio_PrivateKey)>("PEM_write_bio_PrivateKey");
    decltype(&::BIO_new) BIO_new = library.function<decltype(::BIO_new)>("BIO_new");
    decltype(&::BIO_new_mem_buf) BIO_new_mem_buf = library.function<decltype(::BIO_new_mem_buf)>("BIO_new_mem_buf");
    decltype(&::BIO_s_mem) BIO_s_mem = library.function<decltype(::BIO_s_mem)>("BIO_s_mem");
    decltype(&::BIO_free) BIO_free = library.function<decltype(::BIO_free)>("BIO_free");
    decltype(&::BIO_ctrl) BIO_ctrl = library.function<decltype(::BIO_ctrl)>("BIO_ctrl");
};

// The system's cryptography as a scope sees it, where it is not the machine's own: a scope that lends one with
// `library` null stands for a system without any, as a test of such a system does.
struct SystemCryptography {
    const CryptoLibrary* library = nullptr;
};

// Null when the system has none, or one without every function used here.
const CryptoLibrary* cryptoLibrary();
// The same, or a Fault that says so.
const CryptoLibrary& crypto();

}  // namespace cloudstep
