#include "game/account/login/update/update_const.h"

#include "platform/files.h"
#include "runtime/settings.h"

namespace cloudstep {
namespace UpdateConst {

std::string SO_SAVE_PATH() {
    return fmt::format("{}libs/{}", files().dataDir(), SO_NAME);
}

std::string SO_DOWN_PATH() {
    return files().updateDir() + std::string(SO_DOWN_NAME);
}

std::string UPDATE_VERSION_FILE() {
    return files().updateDir() + std::string(UPDATE_VERSION_NAME);
}

std::string UPDATE_ASSETS_FILE() {
    return files().updateDir() + std::string(UPDATE_ASSETS_NAME);
}

std::string CHANEL_FOLDER_PATH() {
    return globalSettings().UPDATE_PATH + "/";
}

std::string CDN_ASSETS_FILE() {
    return CHANEL_FOLDER_PATH() + "assets.json";
}

std::string CDN_REBOOT_VERSIONS_FILE() {
    return CHANEL_FOLDER_PATH() + "reboot_verions.json";
}

bool USE_CDN_VERSION_FILE() {
    return globalSettings().HOST_TYPE == "INTERNAL" || globalSettings().HOST_TYPE == "OUTWEB_TEST";
}

std::string testServerUrl(std::string_view platformFolder, std::string_view file) {
    return fmt::format("{}update/{}/{}{}", globalSettings().TEST_CDN_URL, platformFolder, CHANEL_FOLDER_PATH(), file);
}

}  // namespace UpdateConst

double mebibytes(std::int64_t bytes) {
    return std::floor(static_cast<double>(bytes) * 100 / (1 << 20)) / 100;
}

}  // namespace cloudstep
