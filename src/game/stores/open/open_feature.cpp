/*
 * Registers the preview button, the controller and the first fetch of open systems, and makes each
 * level change gate the buttons again before it announces the systems whose opening level equals
 * the role's level.
 */
#include "game/base/enter_game.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_hooks.h"

namespace cloudstep {

void installOpen() {
    addMainButton(
        {.key = "XiaoShi2", .window = "pop_xiao_shi", .text = "功能预告", .strip = MainStrip::more, .rank = 110});
    registerCtrl<OpenCtrl>("open");
    service<RoleHooks>().onLevelChanged = [] {
        model<OpenModel>().onSystemChange();
        model<OpenModel>().reGameData();
    };
    addLoad({.name = "systemOpen", .rank = 110}, [] { ctrl<OpenCtrl>().getSystemInfo(); });
}

}  // namespace cloudstep
