#include "game/core/enter_game.h"
#include "game/roster/lineup/lineup_ctrl.h"
#include "game/roster/lineup/lineup_reddots.h"

namespace cloudstep {

void installLineup() {
    registerCtrl<LineupCtrl>("lineup");
    installLineupRedDots();
    addLoad(LoadStep::lineup, [] { ctrl<LineupCtrl>().reqLineupGrids(); });
}

}  // namespace cloudstep
