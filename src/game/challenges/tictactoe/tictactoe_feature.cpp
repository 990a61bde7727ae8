#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_reddots.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"

namespace cloudstep {

void installTictactoe() {
    registerCtrl<TictactoeCtrl>("tictactoe");
    installTictactoeRedDots();
    resultUnits().victory.add(GAME_TYPED::TIC, unit_tic_result);
    resultUnits().defeat.add(GAME_TYPED::TIC, unit_tic_result);
}

}  // namespace cloudstep
