/*
 * Installs the god-name feature in one call: the main-screen button that opens its window, the
 * controller behind the promotion request, and the rules for its badge.
 */
#include "game/base/ctrl_base.h"
#include "game/base/enter_game.h"
#include "game/roster/xianming/xianming_ctrl.h"
#include "game/roster/xianming/xianming_reddots.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installXianming() {
    addMainButton(
        {.key = "WeiMing", .window = "sys_xianming", .text = "仙名", .strip = MainStrip::features, .rank = 90});
    registerCtrl<XianmingCtrl>("xianming");
    installXianmingRedDots();
}

}  // namespace cloudstep
