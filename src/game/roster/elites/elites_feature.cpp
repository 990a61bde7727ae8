#include "game/base/enter_game.h"
#include "game/roster/elites/elites_ctrl.h"

namespace cloudstep {

void addElitesRedDots();

void installElites() {
    registerCtrl<ElitesCtrl>("elites");
    addElitesRedDots();
    addLoad(LoadStep::elites, [] { ctrl<ElitesCtrl>().getCombineInfo(); });
}

}  // namespace cloudstep
