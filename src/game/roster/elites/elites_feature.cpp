#include "game/base/enter_game.h"
#include "game/roster/elites/elites_ctrl.h"

namespace cloudstep {

void installElites() {
    registerCtrl<ElitesCtrl>("elites");
    addLoad(LoadStep::elites, [] { ctrl<ElitesCtrl>().getCombineInfo(); });
}

}  // namespace cloudstep
