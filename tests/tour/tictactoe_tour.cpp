#include "game/base/windows/result_windows.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "runtime/variable.h"
#include "standin/features/tictactoe.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(tictactoe) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] {
        standin::setTicRobotMoves(player, false);
        standin::setTicTurnSeconds(player, 4);
    });
    tour.tap("sys_main/btnJingZiQi");
    tour.stop(sys_tictactoe, {}, 1.5);
    tour.tap("sys_tictactoe/btnHelp2");
    tour.stop(sys_tictactoe, "help", 1);
    tour.tap("sys_tictactoe/btnHelpClose");

    tour.tap("sys_tictactoe/btnShop");
    tour.stop(sys_tic_shop, {}, 1.5);
    tour.tap("sys_tic_shop/btn_page2");
    tour.stop(sys_tic_shop, "tasks", 1.5);
    tour.tap("sys_tic_shop/btnClose");
    tour.tap("sys_tictactoe/btnQi");
    tour.stop(sys_tic_attainment, {}, 1.5);
    tour.tap("sys_tic_attainment/pnl1/pnlTiao2/btnReward");
    tour.stop(pop_tic_reward_detailed, {}, 1);
    tour.leave(pop_tic_reward_detailed);
    tour.tap("sys_tic_attainment/btnClose");
    tour.tap("sys_tictactoe/btnAdd");
    tour.stop(pop_tic_buy, {}, 1);
    tour.leave(pop_tic_buy);

    tour.tap("sys_tictactoe/btnMatching");
    tour.stop(sys_tictactoe, "matching", 1);
    tour.stop(pop_tic_matching, {}, 1);
    tour.waitFor("pop_tic_random", 12);
    tour.stop(pop_tic_random, {}, 1.5);
    tour.waitForGone("pop_tic_random", 8);
    tour.tap("sys_tictactoe/btnCell_5/imgAdd");
    tour.stop(sys_tic_select, {}, 1);
    tour.tap("sys_tic_select/pnlItem#1/btnSelect1");
    tour.waitFor("sys_tictactoe/pnlReady", 5);
    tour.stop(sys_tictactoe, "opponent's turn", 1);
    tour.waitFor("sys_tictactoe/pnlNow", 10);
    tour.tap("sys_tictactoe/btnCell_1/imgAdd");
    tour.tap("sys_tic_select/pnlItem#1/btnSelect1");
    tour.waitFor("sys_tictactoe/pnlNow", 10);
    tour.stop(sys_tictactoe, "game", 1);
}

}  // namespace cloudstep
