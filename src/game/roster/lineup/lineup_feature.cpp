#include "game/core/enter_game.h"
#include "game/roster/lineup/lineup_ctrl.h"

namespace cloudstep {

void installLineup() {
    registerCtrl<LineupCtrl>("lineup");
    addLoad(LoadStep::lineup, [] { ctrl<LineupCtrl>().reqLineupGrids(); });
}

}  // namespace cloudstep
