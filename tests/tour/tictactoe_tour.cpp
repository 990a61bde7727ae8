#include "game/base/windows/result_windows.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "runtime/variable.h"
#include "standin/features/tictactoe.h"
#include "support/game/bubble_row.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(tictactoe) {
    standin::Player& player = tour.enter("veteran");
    // Under a full row of bubbles, which rests in a band of its own on the page and over the battle's field.
    raiseFullBubbleRow();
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

    // A game against a robot that answers: a placed piece, an attack with its prompt and quick animation, and its
    // replay in full.
    tour.tap("sys_tictactoe/btnMatching");
    tour.stop(sys_tictactoe, "matching", 1);
    tour.stop(pop_tic_matching, {}, 1);
    // The last number here is the longest wait, not a pause: the walk goes on as soon as the
    // window shows.
    tour.waitFor("pop_tic_random", 12);
    tour.stop(pop_tic_random, {}, 1.5);
    tour.waitForGone("pop_tic_random", 8);
    tour.tap("sys_tictactoe/btnCell_5/imgAdd");
    tour.stop(sys_tic_select, {}, 1);
    tour.tap("sys_tic_select/pnlItem#1/btnSelect1");
    tour.waitFor("sys_tictactoe/pnlReady", 5);
    // A short look, as the robot may answer soon and the picture would then show another state.
    tour.stop(sys_tictactoe, "opponent's turn", 0.5);
    // The robot's piece must lie in cell 1 and the turn be back with the player before that cell
    // can be attacked.
    tour.waitFor("sys_tictactoe/btnCell_1/imgHideCard", 10);
    tour.waitFor("sys_tictactoe/pnlNow", 10);
    tour.stop(sys_tictactoe, "game", 1);
    tour.tap("sys_tictactoe/btnCell_1/imgHideCard");
    tour.stop(pop_tic_tip, {}, 1);
    tour.tap("pop_tic_tip/btnSure");
    tour.stop(sys_tic_select, "attack", 1);
    tour.tap("sys_tic_select/pnlItem#1/btnSelect2");
    // The animation is waited for at both ends: pictured while it runs, and gone before the link
    // to the replay is tapped.
    tour.waitFor("sys_tictactoe/btnCell_1/own/pnlAnim", 5);
    tour.stop(sys_tictactoe, "quick battle", 1.5);
    tour.waitForGone("sys_tictactoe/btnCell_1/own/pnlAnim", 8);
    tour.tap("sys_tictactoe/vwTxt/link_1");
    tour.waitFor("sys_battle", 10);
    // Pictures the battle 2 s into the watch and again at 3.5 s.
    tour.watchBattleUnderFullRow("board duel", 3.5);
    // The watch takes the row of bubbles down when it ends, so it is raised again for the windows
    // that follow.
    raiseFullBubbleRow();
    skipBattle(tour);
    tour.stop(pop_fuben_win, "board duel", 3);
    tapUntilGone(tour, "pop_fuben_win");
    tour.waitFor("sys_tictactoe/pnlCenter", 10);
    tour.tap("sys_tictactoe/btnClose");
    tour.tap("pop_two_btn/@确定");
    tour.waitForGone("sys_tictactoe");

    // A game against a robot that never moves, won by a line of three.
    tour.serve([&] {
        // Set before the match begins. With a robot that does not move, turns of 8 s still fit
        // within the 10 s that the loop waits for pnlNow.
        standin::setTicRobotMoves(player, false);
        standin::setTicTurnSeconds(player, 8);
    });
    tour.tap("sys_main/btnJingZiQi");
    tour.waitFor("sys_tictactoe");
    tour.tap("sys_tictactoe/btnMatching");
    tour.waitFor("pop_tic_random", 14);
    tour.waitForGone("pop_tic_random", 8);
    // Cells 1, 2 and 3 make the line; each piece waits for the player's turn, or the tap would
    // come during the robot's.
    for (const int pos : {1, 2, 3}) {
        tour.waitFor("sys_tictactoe/pnlNow", 10);
        tour.tap("sys_tictactoe/btnCell_" + std::to_string(pos) + "/imgAdd");
        tour.tap("sys_tic_select/pnlItem#1/btnSelect1");
    }
    tour.waitFor("pop_tic_result", 10);
    tour.stop(pop_tic_result, {}, 2);
}

}  // namespace cloudstep
