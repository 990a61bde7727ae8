/*
 * Plays the defence of the alliance's city, from the first monster to the yield window, then the
 * rewards, log and ranks, and last the invasion notice that follows a campaign win. A second tour
 * shows the city with no monsters. Both leave the veteran's alliance and join another through the
 * quick button before they enter the city.
 */
#include "game/base/windows/battle_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "pb/guardcity.h"
#include "standin/feature.h"
#include "support/game/campaign_steps.h"
#include "support/game/guild_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_xiqi) {
    tour.enter("veteran");
    leaveAlliance(tour);
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_apply/btnQuick");
    tour.waitFor("sys_guild_info/btn_sys7");
    tour.tap("sys_guild_info/btn_sys7");
    tour.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
    tour.stop(sys_xiqi_main, "city");
    tour.tap("sys_xiqi_main/btnExpand1");
    tour.waitFor("sys_xiqi_main/listView/pnlItem2");
    tour.stop(sys_xiqi_main, "more", 1.5);
    // The list is folded again with the second button, because the next taps aim at the items in
    // pnlDown.
    tour.tap("sys_xiqi_main/btnExpand2");
    tour.tap("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood");
    tour.waitFor("pop_xiqi_challenge/txtLoad");
    tour.stop(pop_xiqi_challenge);
    tour.tap("pop_xiqi_challenge/btnAdd");
    tour.stop(pop_xiqi_good_buy);
    tour.leave(pop_xiqi_good_buy);
    tour.tap("pop_xiqi_challenge/btnGo");
    tour.waitFor("sys_battle");
    // The first battle runs on for a moment so that there is fighting to see, and the stop takes
    // it without further delay; only then is it skipped.
    tour.watchBattle(5);
    tour.stop(sys_battle, "xiqi", 0);
    skipBattle(tour);
    tour.stop(pop_fuben_win, "xiqi", 4);
    tapAway(tour, pop_fuben_win);
    tour.waitFor("sys_xiqi_main");
    // Repeats the fight with the first monster until the yield window shows up. The number of
    // rounds is not fixed, since it depends on how much each battle achieves.
    while (!tour.isShown("pop_xiqi_yield")) {
        tour.tap("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood");
        tour.waitFor("pop_xiqi_challenge/btnGo");
        tour.tap("pop_xiqi_challenge/btnGo");
        skipBattle(tour);
        tapAway(tour, pop_fuben_win);
        // After a win either the yield window or the city can come first, so both are accepted
        // here.
        tour.waitUntil([&] { return tour.isShown("pop_xiqi_yield") || tour.isShown("sys_xiqi_main/pnlDown"); });
        // The yield window may open shortly after the city is back; this pause lets the loop's
        // condition see it before another fight is begun.
        tour.wait(0.5);
    }
    tour.waitFor("pop_xiqi_yield/pnlGood");
    tour.stop(pop_xiqi_yield);
    tour.tap("pop_xiqi_yield/btnClose");
    tour.tap("sys_xiqi_main/btnReward");
    tour.waitFor("pop_xiqi_reward/pnl_model");
    tour.stop(pop_xiqi_reward);
    tour.leave(pop_xiqi_reward);
    tour.tap("sys_xiqi_main/btnLog");
    tour.waitFor("pop_xiqi_log/pnlItem");
    tour.stop(pop_xiqi_log);
    tour.leave(pop_xiqi_log);
    tour.tap("sys_xiqi_main/btnRank");
    tour.waitFor("pop_xiqi_rank/pnlItem2");
    tour.stop(pop_xiqi_rank, "alliances");
    tour.tap("pop_xiqi_rank/btnItem2");
    tour.stop(pop_xiqi_rank, "players");
    tour.tap("pop_xiqi_rank/btnReward");
    tour.stop(pop_xiqi_rank, "rewards");
    tour.leave(pop_xiqi_rank);
    // Leaves the city for the campaign, where a won level brings up the invasion notice.
    tour.tap("sys_xiqi_main/btnGo");
    waitPastStories(tour, "sys_fuben");
    openChapter(tour, 1);
    openLevel(tour, 1);
    tour.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(tour);
    tapAway(tour, pop_fuben_win);
    waitPastStories(tour, "pop_xiqi_invade/btnGo");
    tour.stop(pop_xiqi_invade);
    tour.leave(pop_xiqi_invade);
}

// A city that no monster has reached yet.
TOUR(guild_xiqi_empty) {
    tour.enter("veteran");
    leaveAlliance(tour);
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_apply/btnQuick");
    tour.waitFor("sys_guild_info/btn_sys7");
    // The answer is replaced after joining and before the city is opened, because the city asks
    // for its monsters on the way in. An empty list brings up the tip in place of the items.
    tour.server().run([] {
        standin::on(M_GuardCity::reqGuardMonsters, [](standin::Player&) { return M_GuardCity::MonsterList{}; });
    });
    tour.tap("sys_guild_info/btn_sys7");
    tour.waitFor("sys_xiqi_main/pnlTip");
    tour.stop(sys_xiqi_main, "empty");
}

}  // namespace cloudstep
