/*
 * Registers four controllers, makes one of them the game flow, and adds one load and four hooks
 * for entering the game. The load and the hooks are passed as functions, so the install itself
 * requests nothing and shows nothing.
 */
#include "app/game_ctrl.h"
#include "app/global_value_ctrl.h"
#include "game/account/login/net_ctrl.h"
#include "game/base/enter_game.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/stores/number/number_ctrl.h"
#include "game/stores/role/role_model.h"
#include "ui/audio.h"
#include "ui/cache_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void playMainMusic() {
    audio().playMultiMusic({{.filename = 1002, .endtime = 32}, {.filename = 1003, .endtime = 31.5}});
}

void openFirstScreen() {
    // A role at level 1 starts in sys_fuben, and one at any other level in sys_main.
    viewMgr().showUI(model<RoleModel>().getLv() == 1 ? sys_fuben.name : sys_main.name);
}

}  // namespace

void installCore() {
    registerCtrl<GameCtrl>("game");
    // Passed as a function, so the controller is looked up when the flow is asked for, not here.
    setGameFlow([]() -> GameFlow& { return ctrl<GameCtrl>(); });
    registerCtrl<GlobalValueCtrl>("globalValue");
    registerCtrl<NetCtrl>("net");
    registerCtrl<NumberCtrl>("number");

    addLoad({.name = "numbers", .rank = 30}, [] { ctrl<NumberCtrl>().getNumberInfo(); });

    addEnterHook({.name = "music", .rank = 10}, [] { playMainMusic(); });
    addEnterHook({.name = "firstScreen", .rank = 60}, [] { openFirstScreen(); });
    addEnterHook({.name = "enterGameTag", .rank = 60}, [] { viewMgr().setEnterGameTag(true); });
    addEnterHook({.name = "keepImages", .rank = 140}, [] { cacheMgr().startLockKeepInfo(viewMgr().getKeepLayer()); });
}

}  // namespace cloudstep
