/*
 * Hooks the board duel into the client's shared registries: main button, trials hub, controller,
 * red dots and battle results. The function only registers things; the windows named here open
 * later through those registries.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_reddots.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installTictactoe() {
    addMainButton(
        {.key = "JingZiQi", .window = "sys_tictactoe", .text = "井字对决", .strip = MainStrip::features, .rank = 180});
    // The red dots look this hub entry up under the same number, 6, so the two must change
    // together.
    trialsHubRows().add({.number = 6,
                         .window = std::string(sys_tictactoe.name),
                         .title = "lunjian-0077",
                         .label = "lunjian-0097",
                         .background = "6774",
                         .effect = 5376});
    registerCtrl<TictactoeCtrl>("tictactoe");
    installTictactoeRedDots();
    // Victory and defeat share one unit, so it has to tell the outcomes apart itself.
    resultUnits().victory.add(GAME_TYPED::TIC, unit_tic_result);
    resultUnits().defeat.add(GAME_TYPED::TIC, unit_tic_result);
    // The homeland events' floating countdowns keep off the board duel's screens.
    for (const std::string_view screen :
         {sys_tictactoe.name, sys_tic_select.name, sys_tic_shop.name, sys_tic_attainment.name}) {
        floatingCountdownCovers().add(screen);
    }
}

}  // namespace cloudstep
