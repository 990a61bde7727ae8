#include "game/core/enter_game.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/runes_reddots.h"

namespace cloudstep {

void installRunes() {
    registerCtrl<RunesCtrl>("runes");
    installRunesRedDots();
}

}  // namespace cloudstep
