/*
 * Registers OpenCtrl and makes its getSystemInfo call part of the systemOpen load step.
 */
#include "game/core/enter_game.h"
#include "game/role/open/open_ctrl.h"

namespace cloudstep {

void installOpen() {
    registerCtrl<OpenCtrl>("open");
    addLoad(LoadStep::systemOpen, [] { ctrl<OpenCtrl>().getSystemInfo(); });
}

}  // namespace cloudstep
