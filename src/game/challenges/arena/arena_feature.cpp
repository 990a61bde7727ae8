#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/arena/arena_reddots.h"
#include "game/challenges/arena/argue_ctrl.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/stores/open/jump_ctrl.h"

namespace cloudstep {

void installArena() {
    registerCtrl<ArgueCtrl>("argue");
    installArenaRedDots();
    resultUnits().victory.add(GAME_TYPED::ARGUE, unit_argue_win);
    resultUnits().defeat.add(GAME_TYPED::ARGUE, unit_argue_fail);
    ctrl<JumpCtrl>().addJumpTarget(sys_argue_shop, [](const JumpParam& param) { return ArgueShopArgs{param.index}; });
}

}  // namespace cloudstep
