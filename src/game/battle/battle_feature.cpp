#include "game/battle/battle_ctrl.h"
#include "game/core/enter_game.h"

namespace cloudstep {

void installBattle() {
    registerCtrl<BattleCtrl>("battle");
    addEnterHook(EnterStep::battle, [] { ctrl<BattleCtrl>().createBattle(); });
}

}  // namespace cloudstep
