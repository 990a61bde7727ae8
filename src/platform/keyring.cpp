#include "platform/keyring.h"

#include <libsecret/secret.h>

namespace cloudstep {
namespace {

const SecretSchema passwordSchema{
    .name = "game.cloudstep.Password",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}  // namespace

std::string DesktopKeyring::password(const std::string& account) {
    gchar* found = secret_password_lookup_sync(&passwordSchema, nullptr, nullptr, "account", account.c_str(), nullptr);
    const std::string password = found ? found : "";
    secret_password_free(found);
    return password;
}

void DesktopKeyring::keepPassword(const std::string& account, const std::string& password) {
    secret_password_store_sync(&passwordSchema, SECRET_COLLECTION_DEFAULT, "Cloudstep", password.c_str(), nullptr,
                               nullptr, "account", account.c_str(), nullptr);
}

}  // namespace cloudstep
