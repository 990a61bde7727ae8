#include "game/base/ctrl_base.h"
#include "game/base/enter_game.h"
#include "game/roster/xianming/xianming_ctrl.h"
#include "game/roster/xianming/xianming_reddots.h"

namespace cloudstep {

void installXianming() {
    registerCtrl<XianmingCtrl>("xianming");
    installXianmingRedDots();
}

}  // namespace cloudstep
