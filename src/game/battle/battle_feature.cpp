#include "game/battle/battle_ctrl.h"
#include "game/battle/unit_config.h"
#include "game/core/enter_game.h"

namespace cloudstep {

void installBattle() {
    registerCtrl<BattleCtrl>("battle");
    // Every battle reads it.
    readAhead<SkillRow>();
    addEnterHook(EnterStep::battle, [] { ctrl<BattleCtrl>().createBattle(); });
}

}  // namespace cloudstep
