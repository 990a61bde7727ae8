/*
 * Picks the library for a caller: what the current scope lends wins, even when null, over the
 * system's own.
 */
#include "platform/crypto_library.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {

const CryptoLibrary* cryptoLibrary() {
    if (const auto* given = Services::hasCurrent() ? Services::current().find<SystemCryptography>() : nullptr) {
        return given->library;
    }
    // Built once, even when threads race here, and shared by later calls.
    static CryptoLibrary library;
    return library.library.isUsable() ? &library : nullptr;
}

const CryptoLibrary& crypto() {
    if (const CryptoLibrary* library = cryptoLibrary()) return *library;
    fail("the system's cryptography, libcrypto.so.3, is not there");
}

}  // namespace cloudstep
