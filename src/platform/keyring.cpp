/*
 * Reads and stores passwords through libsecret, which is opened at run time and not linked. Both
 * methods go through secrets(), which opens the library once and gives null when it cannot be
 * used; a lookup then returns an empty string and a store does nothing.
 */
#include "platform/keyring.h"

#include <libsecret/secret.h>

#include "platform/shared_library.h"

namespace cloudstep {
namespace {

// The attribute name must match the one in the lookup and store calls, whose attribute lists end
// with a null.
const SecretSchema passwordSchema{
    .name = "game.cloudstep.Password",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Opened at the first password asked or kept, which a start before the login screen never is.
struct SecretLibrary {
    // Declared first, because the function pointers below are initialised from it.
    SharedLibrary library{"libsecret-1.so.0"};
    decltype(&secret_password_lookup_sync) lookup =
        library.function<decltype(secret_password_lookup_sync)>("secret_password_lookup_sync");
    decltype(&secret_password_store_sync) store =
        library.function<decltype(secret_password_store_sync)>("secret_password_store_sync");
    decltype(&secret_password_free) free = library.function<decltype(secret_password_free)>("secret_password_free");
};

const SecretLibrary* secrets() {
    static SecretLibrary library;
    return library.library.isUsable() ? &library : nullptr;
}

}  // namespace

std::string DesktopKeyring::password(const std::string& account) {
    const SecretLibrary* secret = secrets();
    if (!secret) return {};
    gchar* found = secret->lookup(&passwordSchema, nullptr, nullptr, "account", account.c_str(), nullptr);
    // Null means no password was found, and a std::string must not be built from null. The copy is
    // made before the original is freed.
    const std::string password = found ? found : "";
    secret->free(found);
    return password;
}

void DesktopKeyring::keepPassword(const std::string& account, const std::string& password) {
    if (const SecretLibrary* secret = secrets()) {
        secret->store(&passwordSchema, SECRET_COLLECTION_DEFAULT, "Cloudstep", password.c_str(), nullptr, nullptr,
                      "account", account.c_str(), nullptr);
    }
}

}  // namespace cloudstep
