#include "game/core/enter_game.h"
#include "game/roster/runes/runes_ctrl.h"

namespace cloudstep {

void installRunes() {
    registerCtrl<RunesCtrl>("runes");
}

}  // namespace cloudstep
