/*
 * Makes Ed25519 keys, signs and checks messages, and hashes with SHA-256, calling OpenSSL through
 * the table that crypto() or cryptoLibrary() gives. Private keys come and go as PEM, public keys
 * and signatures as hex, which hexOfSignature() writes and bytesOf() reads. Making a key and
 * signing end in fail() when a step goes wrong, whereas isSignedBy() answers false.
 */
#include "platform/signature.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>

#include "platform/crypto_library.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// Sizes of the raw forms, which Ed25519 fixes; in hex each takes twice as many characters.
constexpr size_t kPublicKeySize = 32;
constexpr size_t kSignatureSize = 64;

using SignatureKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string hexOfSignature(const unsigned char* bytes, size_t size) {
    std::string hex;
    for (size_t i = 0; i < size; ++i) hex += fmt::format("{:02x}", bytes[i]);
    return hex;
}

// Empty unless it is exactly that many bytes in hex.
std::basic_string<unsigned char> bytesOf(std::string_view hex, size_t size) {
    std::basic_string<unsigned char> bytes;
    // This also makes the length even, so hex[i + 1] below is within the text.
    if (hex.size() != size * 2) return bytes;
    // Relies on ASCII, where digits come before capitals and capitals before small letters. "a7"
    // gives 10 * 16 + 7 = 167, and "A7" the same. Other characters would give nonsense, so
    // isxdigit() must come first.
    const auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : (c >= 'A' ? c - 'A' + 10 : c - '0'); };
    for (size_t i = 0; i < hex.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return {};
        bytes.push_back(static_cast<unsigned char>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    }
    return bytes;
}

SignatureKey privateKeyOf(std::string_view pem) {
    const CryptoLibrary& ssl = crypto();
    // The BIO reads the caller's text in place, so the text must outlive it.
    const Bio bio(ssl.BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), ssl.BIO_free);
    SignatureKey key(bio ? ssl.PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr,
                     ssl.EVP_PKEY_free);
    // PEM can hold keys of other kinds, such as RSA, which parse well but are refused here.
    if (!key || ssl.EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) fail("the signing key is no Ed25519 private key");
    return key;
}

std::string publicHexOf(EVP_PKEY* key) {
    unsigned char bytes[kPublicKeySize];
    size_t size = sizeof bytes;
    // size goes in as the room in the buffer and comes back as the bytes written.
    if (crypto().EVP_PKEY_get_raw_public_key(key, bytes, &size) != 1) fail("cannot read the public key");
    return hexOfSignature(bytes, size);
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const CryptoLibrary& ssl = crypto();
    if (!ssl.EVP_Digest(bytes.data(), bytes.size(), digest, &length, ssl.EVP_sha256(), nullptr)) {
        fail("SHA-256 is not there");
    }
    return hexOfSignature(digest, length);
}

SigningKey makeSigningKey() {
    const CryptoLibrary& ssl = crypto();
    const SignatureKey key(ssl.EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), ssl.EVP_PKEY_free);
    const Bio bio(ssl.BIO_new(ssl.BIO_s_mem()), ssl.BIO_free);
    // No cipher is passed, so the PEM holds the key unencrypted.
    if (!key || !bio ||
        ssl.PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        fail("cannot make a signing key");
    }
    char* pem = nullptr;
    // What BIO_get_mem_data does.
    const long size = ssl.BIO_ctrl(bio.get(), BIO_CTRL_INFO, 0, &pem);
    // pem points into memory that the BIO owns, so the text is copied before the BIO is freed.
    return {std::string(pem, static_cast<size_t>(size)), publicHexOf(key.get())};
}

SigningKey signingKeyOf(std::string_view privatePem) {
    return {std::string(privatePem), publicHexOf(privateKeyOf(privatePem).get())};
}

std::string signatureOf(std::string_view message, std::string_view privatePem) {
    const CryptoLibrary& ssl = crypto();
    const SignatureKey key = privateKeyOf(privatePem);
    const Context context(ssl.EVP_MD_CTX_new(), ssl.EVP_MD_CTX_free);
    unsigned char signature[kSignatureSize];
    size_t size = sizeof signature;
    // Ed25519 does its own hashing: the digest stays null, and the message must be passed whole in
    // one call instead of in pieces.
    if (!context || ssl.EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        ssl.EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char*>(message.data()),
                           message.size()) != 1) {
        fail("cannot sign");
    }
    return hexOfSignature(signature, size);
}

bool isSignedBy(std::string_view message, std::string_view signatureHex, std::string_view publicHex) {
    const auto publicKey = bytesOf(publicHex, kPublicKeySize);
    const auto signature = bytesOf(signatureHex, kSignatureSize);
    // Nothing is taken as signed on a system that cannot check it.
    const CryptoLibrary* ssl = cryptoLibrary();
    // Empty bytes mean a wrong length or a character that is not hex.
    if (!ssl || publicKey.empty() || signature.empty()) return false;
    const SignatureKey key(
        ssl->EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
        ssl->EVP_PKEY_free);
    const Context context(ssl->EVP_MD_CTX_new(), ssl->EVP_MD_CTX_free);
    // Only 1 means a match. OpenSSL may also return a negative number for an error, which would
    // count as true if it were tested as a bool.
    return key && context && ssl->EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           ssl->EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                                 reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::string patchSigningText(int version, std::string_view list, std::string_view archive) {
    // The signature covers this exact text, so changing the layout, even the last newline, makes
    // signatures over the former text fail.
    return fmt::format("cloudstep patch {}\nlist {}\narchive {}\n", version, sha256Hex(list), sha256Hex(archive));
}

}  // namespace cloudstep
