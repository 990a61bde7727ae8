/*
 * Enters the top battle into the game's shared registries: the main screen's buttons, the trials
 * hub's rows, the red dots, the controllers and the result windows. No match logic runs here.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/topbattle_reddots.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installTopBattle() {
    addMainButton(
        {.key = "DianFeng", .window = "sys_top_battle", .text = "巅峰对决", .strip = MainStrip::features, .rank = 160});
    // The number equals kTopbattleReddotsTrialsHubPlace, by which the red dots find this entry, so
    // the two have to change together.
    trialsHubRows().add({.number = 7,
                         .window = std::string(sys_top_battle.name),
                         .title = "lunjian-0001",
                         .label = "lunjian-0045",
                         .background = "6775",
                         .effect = 5377});
    installTopBattleRedDots();
    registerCtrl<SanzhenrongCtrl>("sanzhenrong");
    // One part serves both outcomes, so a change to it shows on victory and defeat alike.
    resultUnits().victory.add(GAME_TYPED::SANZHENRONG, unit_sanzhenrong_win);
    resultUnits().defeat.add(GAME_TYPED::SANZHENRONG, unit_sanzhenrong_win);
    // The homeland events' floating countdowns keep off the top battle's screens.
    floatingCountdownCovers().add(sys_top_battle.name);
    floatingCountdownCovers().add(sys_sanzhenrong_shop.name);
}

}  // namespace cloudstep
