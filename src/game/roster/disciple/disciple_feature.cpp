#include "game/core/enter_game.h"
#include "game/roster/disciple/disciple_ctrl.h"

namespace cloudstep {

void installDisciple() {
    registerCtrl<DiscipleCtrl>("disciple");
}

}  // namespace cloudstep
