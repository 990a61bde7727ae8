/*
 * Hashes bytes or a whole file with the crypto library's MD5 and gives the digest as hex text.
 */
#include "platform/md5.h"

#include <fmt/format.h>

#include "platform/crypto_library.h"
#include "platform/fault.h"
#include "platform/files.h"

namespace cloudstep {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const CryptoLibrary& ssl = crypto();
    if (!ssl.EVP_Digest(bytes.data(), bytes.size(), digest, &length, ssl.EVP_md5(), nullptr)) {
        fail("MD5 is not available");
    }
    // Each byte takes two digits with a leading zero, so 10 becomes "0a" and the 16 bytes make 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

std::optional<std::string> md5OfFile(std::string_view path) {
    const auto bytes = files().read(path);
    return bytes ? std::optional(md5Hex(*bytes)) : std::nullopt;
}

}  // namespace cloudstep
