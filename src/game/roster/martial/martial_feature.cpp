#include "game/base/enter_game.h"
#include "game/roster/martial/martial_ctrl.h"

namespace cloudstep {

void installMartial() {
    registerCtrl<MartialCtrl>("martial");
    addLoad({.name = "martial", .rank = 90}, [] { ctrl<MartialCtrl>().getFSBLInfo(); });
}

}  // namespace cloudstep
