/*
 * Registers the qiling controller and requests its first data during the load step.
 */
#include "game/core/enter_game.h"
#include "game/roster/qiling/qiling_ctrl.h"

namespace cloudstep {

void installQiling() {
    registerCtrl<QilingCtrl>("qiling");
    addLoad(LoadStep::qiling, [] { ctrl<QilingCtrl>().reqFirstGetData(); });
}

}  // namespace cloudstep
