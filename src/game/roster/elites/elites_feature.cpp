#include "game/base/enter_game.h"
#include "game/roster/elites/elites_ctrl.h"

namespace cloudstep {

void addElitesRedDots();

void installElites() {
    registerCtrl<ElitesCtrl>("elites");
    addElitesRedDots();
    addLoad({.name = "elites", .rank = 240}, [] { ctrl<ElitesCtrl>().getCombineInfo(); });
}

}  // namespace cloudstep
