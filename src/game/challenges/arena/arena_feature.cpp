/*
 * Installs the arena into the rest of the game at start-up: a main button, a row in the trials
 * hub, the controller, the badges, the two result units and a jump target. The button and the hub
 * row both lead to sys_argue_main.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/arena/arena_reddots.h"
#include "game/challenges/arena/argue_ctrl.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/main_buttons.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installArena() {
    addMainButton(
        {.key = "DouFa", .window = "sys_argue_main", .text = "斗法", .strip = MainStrip::features, .rank = 140});
    // Number 1 matches kArenaReddotsTrialsHubPlace in arena_reddots.cpp, which finds this entry's
    // badge and marks by it; change both together.
    trialsHubRows().add({.number = 1,
                         .window = std::string(sys_argue_main.name),
                         .desc = "争斗法排名，获取极品道友和进阶丹，洗髓丹",
                         .title = "lunjian-0001",
                         .label = "lunjian-0002",
                         .background = "6535",
                         .effect = 5164,
                         .playConfigEffect = [] { viewMgr().updateData(sys_argue_main, ArguePlayConfigEffect{}); }});
    registerCtrl<ArgueCtrl>("argue");
    installArenaRedDots();
    resultUnits().victory.add(GAME_TYPED::ARGUE, unit_argue_win);
    resultUnits().defeat.add(GAME_TYPED::ARGUE, unit_argue_fail);
    // The jump's index becomes the shop's page, so a jump with index 2 lands on the rank rewards.
    ctrl<JumpCtrl>().addJumpTarget(sys_argue_shop, [](const JumpParam& param) { return ArgueShopArgs{param.index}; });
}

}  // namespace cloudstep
