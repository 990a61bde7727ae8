/*
 * Registers the battle controller and has it build its manager on entering the game.
 */
#include "game/base/enter_game.h"
#include "game/battle/battle_ctrl.h"

namespace cloudstep {

void installBattle() {
    registerCtrl<BattleCtrl>("battle");
    addEnterHook({.name = "battle", .rank = 30}, [] { ctrl<BattleCtrl>().createBattle(); });
}

}  // namespace cloudstep
