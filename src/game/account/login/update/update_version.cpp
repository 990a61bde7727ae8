#include "game/account/login/update/update_version.h"

#include "game/account/login/http_ctrl.h"
#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/patch_install.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "runtime/config.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace UpdateConst;

std::string textOr(const Json& value, const std::string& fallback) {
    return value.isString() ? value.asString() : fallback;
}

// Read from the package alone: a patch's copy, were it found first, would name the content server and the version.
VersionInfo packageVersion() {
    const std::optional<Json> file = dbMgr().readLocalJson(files().packageRoot() + std::string(LOCAL_VERSION_FILE));
    if (!file) fail("文件缺失:{}", LOCAL_VERSION_FILE);
    return {.version = versionNumber((*file)["version"]).value_or(0),
            .baseVersion = versionNumber((*file)["baseVersion"]).value_or(0),
            .cdnUrl = textOr((*file)["packageUrl"], "")};
}

VersionInfo updatedVersion(const VersionInfo& package) {
    const Json record = dbMgr().readLocalJson(UPDATE_VERSION_FILE(), false).value_or(Json());
    return {.version = versionNumber(record["version"]).value_or(package.version),
            .baseVersion = versionNumber(record["baseVersion"]).value_or(package.baseVersion),
            .cdnUrl = textOr(record["cdnUrl"], package.cdnUrl),
            .copySo = record["copySo"] == Json(true)};
}

std::string_view refusalText(std::optional<int> errorCode) {
    switch (errorCode.value_or(SUCCESS)) {
        case PARAM_INVILD: return "参数错误";
        case NOT_SUPPORT_API_METHOD: return "API方法名不支持";
        case HTTP_METHOD_ERROR: return "HTTP请求方法错误";
        case PWD_IS_ERROR: return "密码错误";
        default: return {};
    }
}

std::optional<Json> checkHttpResponse(const std::string& text) {
    const std::optional<Json> reply = Json::tryParse(text);
    if (!reply) {
        viewMgr().showTip("HTTP内容解析失败");
        return std::nullopt;
    }
    const Json errorCode = (*reply)["errorCode"];
    if (errorCode.isNull() || versionNumber(errorCode) == SUCCESS) return reply;
    viewMgr().showTip(refusalText(versionNumber(errorCode)));
    log4update.warn("the version service refuses: {}", text);
    return std::nullopt;
}

}  // namespace

std::optional<int> versionNumber(const Json& value) {
    const auto number = value.isString() || value.isNumber() ? parseInteger(textOr(value, value.dump())) : std::nullopt;
    return number && std::in_range<int>(*number) ? std::optional<int>(*number) : std::nullopt;
}

void mountUpdates() {
    files().removeSearchPath(files().updateDir());
    files().removeSearchPath(PackManager::releaseFolder());
    putBackCutShortPatch();
    removeLinksInUpdateFolders();
    healUpdaterPlaces();
    const VersionInfo package = packageVersion();
    const VersionInfo updated = updatedVersion(package);
    if (package.baseVersion > updated.baseVersion || package.version > updated.version) {
        files().remove(files().updateDir());
        files().remove(files().downloadDir());
    }
    if (PackManager::hasPack() && !PackManager::isNeedUnpack()) {
        files().addSearchPath(PackManager::releaseFolder());
    }
    files().addSearchPath(files().updateDir());
}

void UpdateVersion::init() {
    _localVer = updatedVersion(packageVersion());
    _initialised = true;
}

std::string UpdateVersion::getVersionName() const {
    if (!_initialised) return "1.1.0";
    return fmt::format("{}.{}.{}", _localVer.baseVersion, getExeVersion(), _localVer.version);
}

void UpdateVersion::checkVersion(Callback<UpdateResult> onChecked) {
    if (!globalSettings().CHECK_VERSION) return onChecked(UpdateResult::NONE);
    if (!USE_CDN_VERSION_FILE()) viewMgr().showRequest();
    http().get(versionUrl(), guard([this, onChecked](const HttpResponse& response) {
                   if (!USE_CDN_VERSION_FILE()) viewMgr().hideRequest();
                   onChecked(takeReply(response));
               }));
}

std::string UpdateVersion::versionUrl() const {
    const bool windows = device().platform == Platform::Windows;
    const std::string_view os = windows ? "android" : platformName(device().platform);
    if (USE_CDN_VERSION_FILE()) {
        return testServerUrl(windows && globalSettings().HOST_TYPE == "INTERNAL" ? "win32" : os, "version.json");
    }
    const auto [pid, channelId] = HttpCtrl::getPidChannelId();
    return fmt::format("{}?method=getCdnInfo&pid={}&channelId={}&imei={}&os={}&version={}&baseVersion={}",
                       globalSettings().VERSION_URL, pid, channelId, urlEncode(device().getImeiOrIdfa()), os,
                       _localVer.version, _localVer.baseVersion);
}

UpdateResult UpdateVersion::takeReply(const HttpResponse& response) {
    if (!response.ok()) return UpdateResult::HTTP_STATUS;
    const Json reply = checkHttpResponse(response.body).value_or(Json());
    const std::optional<int> version = versionNumber(reply["version"]);
    const std::optional<int> baseVersion = versionNumber(reply["baseVersion"]);
    if (!version || !baseVersion) return UpdateResult::DECODE_DATA;

    _remoteVer = {*version, *baseVersion, textOr(reply["packageUrl"], "")};
    if (_remoteVer.baseVersion > _localVer.baseVersion) return UpdateResult::BASE_VERSION;
    if (_remoteVer.version > _localVer.version) return UpdateResult::ASSETS_VERSION;
    return _localVer.copySo ? UpdateResult::COPY_SO : UpdateResult::NONE;
}

void UpdateVersion::saveLocalUpdateVersion(int version) {
    _localVer.version = std::max(_localVer.version, version);
    save();
}

void UpdateVersion::saveNeedUpdateSo(bool needed) {
    _localVer.copySo = needed;
    save();
}

void UpdateVersion::save() const {
    dbMgr().writeLocalJson(UPDATE_VERSION_FILE(), Json::object({{"version", _localVer.version},
                                                                {"baseVersion", _localVer.baseVersion},
                                                                {"cdnUrl", _localVer.cdnUrl},
                                                                {"copySo", _localVer.copySo}}));
}

}  // namespace cloudstep
