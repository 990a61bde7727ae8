/*
 * Registers the spirits' controller, requests their list as part of loading, and assigns the
 * result units for a won and a lost fight.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/campaign/evil/evil_ctrl.h"

namespace cloudstep {

void installEvil() {
    registerCtrl<EvilCtrl>("evil");
    addLoad({.name = "evil", .rank = 340}, [] { ctrl<EvilCtrl>().getDevilData(); });

    resultUnits().victory.add(GAME_TYPED::EVIL, unit_evil_win);
    resultUnits().defeat.add(GAME_TYPED::EVIL, unit_evil_failure);
}

}  // namespace cloudstep
