#include "game/account/login/update/update_mgr.h"

#include "game/base/game_flow.h"
#include "game/base/windows/dialog_windows.h"
#include "platform/fault.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/app_base.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr double kFinishDelay = 0.3;

const auto exitGame = [] { gameFlow().exitGame(); };

std::string assetsErrorText(UpdateResult error) {
    switch (error) {
        case UpdateResult::HTTP_STATUS: return "获取远程资源信息失败";
        case UpdateResult::DECODE_DATA: return "远程资源信息数据错误";
        case UpdateResult::DOWNLOAD_FILE: return "文件下载失败，请检查网络后重试";
        case UpdateResult::UNZIP_FILE_NOT_EXIST: return "要解压的文件丢失";
        case UpdateResult::UNZIP_FILE_FAILED: return "文件解压失败";
        case UpdateResult::VERIFY_FILE: return "文件验证失败，是否重试";
        default: return "更新app内核失败，是否重试";
    }
}

}  // namespace

UpdateMgr& updateMgr() {
    return service<UpdateMgr>();
}

void UpdateMgr::init() {
    _versionCtrl.init();
    _assetsCtrl.init();
}

void UpdateMgr::checkVersion(Callback<bool> callback, double delay) {
    _onChecked = std::move(callback);
    const auto check = [this] { _versionCtrl.checkVersion(guard([this](UpdateResult result) { onChecked(result); })); };
    if (delay > 0) {
        timerAfter(delay, check);
    } else {
        check();
    }
}

void UpdateMgr::onChecked(UpdateResult result) {
    _checkResult = result;
    if (result == UpdateResult::HTTP_STATUS) return retryUpdate("获取远程版本信息失败,请检查网络或切换为4G");
    if (result == UpdateResult::DECODE_DATA) return retryUpdate("远程版本信息数据错误");
    _onChecked(result == UpdateResult::NONE);
}

void UpdateMgr::startUpdate(Callback<> callback) {
    _onFinished = std::move(callback);
    switch (_checkResult) {
        case UpdateResult::BASE_VERSION: return startUpdatePkg();
        case UpdateResult::ASSETS_VERSION: return _assetsCtrl.startUpdate();
        case UpdateResult::COPY_SO: return _assetsCtrl.startCopySo();
        default: fail("the last version check asked for no update");
    }
}

void UpdateMgr::startUpdatePkg() const {
    viewMgr().showUI(pop_one_btn, {.desc = "    大人，对不起，您的版本太低了。请卸载后重新下载最新版本。祝游戏愉快。\n",
                                   .btnStr = {"确 定"},
                                   .cb1 = exitGame});
}

Callback<> UpdateMgr::checkAgain() {
    return guard([this] { checkVersion(_onChecked); });
}

void UpdateMgr::retryUpdate(std::string message, std::string title) {
    viewMgr().showUI(pop_update_notice, {.desc = std::move(message),
                                         .title = std::move(title),
                                         .btnStr = {"取消", "重试"},
                                         .cb1 = exitGame,
                                         .cb2 = checkAgain(),
                                         .btnShowType = DialogButtons::Two});
}

void UpdateMgr::checkWifiBeforeDownload(std::int64_t allSize, Callback<> goOn) {
    if (allSize <= UpdateConst::MAX_CHECK_SIZE_IN_WIFI || device().isLocalWiFiAvailable()) return goOn();
    viewMgr().showUI(pop_two_btn, {.desc = fmt::format("您现在不是WIFI状态下，是否继续更新(资源包总大小约:{}M)？",
                                                       numberText(mebibytes(allSize))),
                                   .title = "更新提示",
                                   .btnStr = {"重试", "继续"},
                                   .cb1 = checkAgain(),
                                   .cb2 = std::move(goOn)});
}

void UpdateMgr::onUpdateAssets(UpdateResult error) {
    if (error == UpdateResult::NONE) return;
    log4update.warn("the update stopped with code {}", static_cast<int>(error));
    retryUpdate(assetsErrorText(error), "更新资源");
}

void UpdateMgr::onFinished() {
    FINISHED.fire();
    timerAfter(kFinishDelay, [this] { _onFinished(); });
}

void UpdateMgr::rebootApp() const {
    if (!_rebootBySo) return app().reboot();
    device().rebootApp();
    exitGame();
}

}  // namespace cloudstep
