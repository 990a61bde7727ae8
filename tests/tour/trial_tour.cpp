/*
 * Follows one trial from the pavilions to its goods: two pavilions are pictured, one difficulty is
 * looked into and fought, and the win is tapped away to reach the rewards. Each tap needs the
 * window that the step before it opened, so the steps can't be reordered.
 */
#include "game/base/windows/result_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/base/windows/trial_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

// A Monday: the Qinglong and Xuanwu pavilions are open, and the veteran has cleared two of Qinglong's difficulties.
TOUR(trial) {
    tour.enter("veteran");
    tour.tap("win_botton/btnJiangHu");
    tour.tap("sys_fuben/btnShilian");
    tour.stop(sys_tempering_main, {}, 1.5);
    tour.tap("sys_tempering_main/btnShiLian2");
    tour.stop(sys_tempering_main, "xuanwu", 1.5);
    tour.tap("sys_tempering_main/btnShiLian1");
    tour.tap("sys_tempering_main/btnChallenge");
    tour.stop(pop_choice_difficulty, {}, 1);
    // The row pnlItem#3 serves twice: btnDiff shows its details, and btnToUse starts the battle
    // once they are closed.
    tour.tap("pop_choice_difficulty/pnlItem#3/btnDiff");
    tour.stop(pop_diff_detailed, {}, 1);
    tour.leave(pop_diff_detailed);
    tour.tap("pop_choice_difficulty/pnlItem#3/btnToUse");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.stop(pop_fuben_win, "elements trial", 3);
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_tempering_reward, {}, 1);
    tour.tap("pop_tempering_reward/btnSure");
    tour.stop(pop_tips_goods_list, "first clear", 1);
}

}  // namespace cloudstep
