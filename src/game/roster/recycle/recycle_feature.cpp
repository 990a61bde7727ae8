#include "game/core/enter_game.h"
#include "game/roster/recycle/recycle_ctrl.h"

namespace cloudstep {

void installRecycle() {
    registerCtrl<RecycleCtrl>("recycle");
}

}  // namespace cloudstep
