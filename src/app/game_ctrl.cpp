/*
 * Carries a login on to the first screen by way of the enter registry, and decides how a wish to
 * exit is answered. The loads are sent first; start then asks for the role's details, and the
 * enter hooks run once those have come.
 */
#include "app/game_ctrl.h"

#include "game/account/login/login_ctrl.h"
#include "game/account/login/sdk/sdk.h"
#include "game/base/enter_registry.h"
#include "game/base/guide.h"
#include "game/base/windows/detainment_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/stores/role/role_ctrl.h"
#include "runtime/log.h"
#include "ui/app_base.h"
#include "ui/cache_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void GameCtrl::initCtrls() {
    service<EnterRegistry>().createCtrls();
}

int GameCtrl::requestAll(Callback<std::string_view> onAnswered) {
    return service<EnterRegistry>().sendLoads(std::move(onAnswered));
}

void GameCtrl::start(Callback<> onFailed) {
    log4login.info("GameCtrl:start");
    // Without a vital load the start ends here: the role is not asked for and no hook runs.
    if (service<EnterRegistry>().lacksVitalLoad()) return onFailed();
    ctrl<RoleCtrl>().getDetailInfo([] { service<EnterRegistry>().runEnterHooks(); }, std::move(onFailed));
    cacheMgr().preloadRes("main");
}

bool GameCtrl::isFuncOpen(FUNC_FLAG_TYPES flag) const {
    const auto position = static_cast<size_t>(flag);
    // Flags count from 1, so flag 3 reads the character at index 2. A flag beyond the end of the
    // string counts as closed.
    return position <= _dataFuncFlags.size() && _dataFuncFlags[position - 1] == '1';
}

void GameCtrl::exitGameTipsByKeyback() {
    if (viewMgr().findShowPopUI(pop_detainment_main)) {
        // With the detainment window already up, a second press leaves through the SDK where that
        // is required, and otherwise does nothing.
        if (ctrl<LoginCtrl>().mustUseSdkExit()) sdk().exit();
        return;
    }
    if (viewMgr().getEnterGameTag() && !guide().isInGuideInterval()) {
        viewMgr().showUI(pop_detainment_main);
    } else {
        exitGameTips();
    }
}

void GameCtrl::exitGameTips() {
    if (ctrl<LoginCtrl>().mustUseSdkExit()) return sdk().exit();
    if (viewMgr().findShowPopUI(pop_exit_game)) return;
    viewMgr().showUI(pop_exit_game, {.desc = "确定退出游戏?", .cb2 = guard([this] { exitGame(); })});
}

void GameCtrl::exitGame() {
    app().quit();
}

}  // namespace cloudstep
