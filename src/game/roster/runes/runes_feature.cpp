#include "game/base/enter_game.h"
#include "game/base/windows/runes_windows.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/runes_reddots.h"

namespace cloudstep {
void installRunes() {
    registerCtrl<RunesCtrl>("runes");
    installRunesRedDots();
}

}  // namespace cloudstep
