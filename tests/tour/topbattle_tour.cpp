/*
 * Walks the top battle window: its stages, ranks, line-ups and shop first, then one match from the
 * search for an opponent to the new stage. The match takes two battles, of which the first is
 * watched and pictured and the second just skipped. The side windows come before it because
 * winning changes the stage that the main window shows.
 */
#include "game/base/windows/result_windows.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "runtime/server_time.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(topbattle) {
    tour.enter("veteran");
    // Puts the server's clock at 21:05:00 of its day, before the window is opened so that it opens
    // at that hour. The factor of 1000 turns seconds into milliseconds.
    serverTime().setSystemTime(serverTime().getDayTime(21, 5, 0) * 1000);
    tour.tap("sys_main/btnDianFeng");
    tour.stop(sys_top_battle, {}, 2);
    tour.tap("sys_top_battle/btnStage");
    tour.stop(pop_stage_preview, {}, 1.5);
    tour.leave(pop_stage_preview);
    tour.tap("sys_top_battle/btnStageReward");
    tour.stop(pop_stage_rewards_daily);
    tour.leave(pop_stage_rewards_daily);
    // Shown with rewards given here and marked as ready to take, whatever the player has earned.
    tour.visit(pop_stage_rewards, {.rewards = {{GoodsId(100013), 300}, {GoodsId(101042), 2}, {GoodsId(101001), 10}},
                                   .isRewardAble = true});

    tour.tap("sys_top_battle/btnDuijueRank");
    tour.stop(pop_top_rank, {}, 1.5);
    tour.tap("pop_top_rank/btnSwitch");
    tour.stop(pop_top_rank, "rewards", 1.5);
    tour.leave(pop_top_rank);

    tour.tap("sys_top_battle/btnEmbattle");
    tour.stop(pop_topbattle_embattle, {}, 1);
    tour.tap("pop_topbattle_embattle/row1_1/pnlXinfa");
    tour.stop(pop_sanzhenrong_xinfa_select, {}, 1);
    tour.leave(pop_sanzhenrong_xinfa_select);
    tour.leave(pop_topbattle_embattle);
    tour.tap("sys_top_battle/btnAdd");
    tour.stop(pop_sanzhenling_buy, {}, 1);
    tour.leave(pop_sanzhenling_buy);
    tour.tap("sys_top_battle/btnShop");
    tour.stop(sys_sanzhenrong_shop, {}, 1.5);
    tour.tap("sys_sanzhenrong_shop/btnTab2");
    tour.stop(sys_sanzhenrong_shop, "stage rewards", 1.5);
    tour.tap("sys_sanzhenrong_shop/btnClose");

    tour.tap("sys_top_battle/btnMatching");
    tour.stop(sys_top_battle, "matching", 1.5);
    // The opponent's panel is waited for by its own text, since the search takes a time that is
    // not fixed here.
    tour.waitFor("sys_top_battle/unit_top_matched/txtTime", 8);
    tour.stop(sys_top_battle, "versus", 1);
    tour.waitFor("sys_battle", 20);
    // Leaves two pictures, "top battle start" at 2 s and "top battle" at 3.5 s.
    tour.watchBattleUnderFullRow("top battle", 3.5);
    skipBattle(tour);
    tour.stop(pop_fuben_win, "top battle", 3);
    tapUntilGone(tour, "pop_fuben_win");
    // Closing the first win leads to another battle, and the result of the match shows after that
    // one is won too.
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor("pop_fuben_win", 10);
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_top_battle_result, {}, 2);
    tour.tap("pop_top_battle_result/btnSure");
    tour.stop(pop_up_stage_sucess, {}, 1.5);
    tapUntilGone(tour, "pop_up_stage_sucess");
    // Named apart from the first look, which showed the stage before the win.
    tour.stop(sys_top_battle, "new stage", 1.5);
}

}  // namespace cloudstep
