// The places, results and progress records of the update.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cloudstep {

namespace UpdateConst {

inline constexpr std::int64_t MAX_CHECK_SIZE_IN_WIFI = 1 << 20;
inline constexpr std::string_view LOCAL_VERSION_FILE = "res/version.json";
// A patch may bring the library of a phone's shell. It is put where the shell looks; the client never loads it.
inline constexpr std::string_view SO_NAME = "libcloudstep.so";
// Where a patch leaves it, below the update folder.
inline constexpr std::string_view SO_DOWN_NAME = "libs_so/libcloudstep.so";
static_assert(SO_DOWN_NAME.ends_with(SO_NAME));

std::string SO_SAVE_PATH();
std::string SO_DOWN_PATH();
// The updater's records, in the update folder.
inline constexpr std::string_view UPDATE_VERSION_NAME = "update_version.json";
inline constexpr std::string_view UPDATE_ASSETS_NAME = "update_assets.json";
std::string UPDATE_VERSION_FILE();
std::string UPDATE_ASSETS_FILE();
std::string CHANEL_FOLDER_PATH();
std::string CDN_ASSETS_FILE();
std::string CDN_REBOOT_VERSIONS_FILE();
// Whether the version and reboot files come from the test server.
bool USE_CDN_VERSION_FILE();
std::string testServerUrl(std::string_view platformFolder, std::string_view file);

enum class ERROR_CODE {
    NONE = 1,
    HTTP_STATUS,
    DECODE_DATA,
    BASE_VERSION,
    ASSETS_VERSION,
    DOWNLOAD_FILE,
    UNZIP_FILE_NOT_EXIST,
    UNZIP_FILE_FAILED,
    VERIFY_FILE,
    COPY_SO,
};

enum HTTP_RESPONSE_ERR {
    SUCCESS = 0,
    PARAM_INVILD = 1,
    NOT_SUPPORT_API_METHOD = 5,
    HTTP_METHOD_ERROR = 13,
    USER_NOT_EXIST = 1003,
    PWD_IS_ERROR = 1004,
};

}  // namespace UpdateConst

using UpdateResult = UpdateConst::ERROR_CODE;

// The file, patch or item in hand, from 1, and how many there are; for downloads also the bytes.
struct UpdateProgress {
    int idx = 0;
    int all = 0;
    std::int64_t curSize = 0;
    std::int64_t allSize = 0;
};

// Cut, not rounded, to two decimals.
double mebibytes(std::int64_t bytes);

}  // namespace cloudstep
