/*
 * Looks at sys_xiuxing_info for three chapters in different states, sets up a journey in the free
 * one, then wins a fight and opens the one-key window. The info window is closed after each
 * chapter, which brings the walk back to sys_xiuxing_main, where the next chapter is tapped.
 */
#include "game/base/windows/result_windows.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(xiuxing) {
    tour.enter("veteran");
    tour.tap("win_botton/btnJiangHu");
    tour.tap("sys_fuben/btnXiu");
    tour.stop(sys_xiuxing_main, {}, 1.5);
    tour.tap("sys_xiuxing_main/btnTip");
    // The tips are opened and closed without a stop, so no picture is taken of them.
    tour.leave("pop_game_tips");

    // A chapter whose goods wait.
    tour.tap("sys_xiuxing_main/pnlChapter1/pnlLayout");
    tour.stop(sys_xiuxing_info, "returned", 1.5);
    tour.tap("sys_xiuxing_info/btnClose");

    // A disciple on the road.
    tour.tap("sys_xiuxing_main/pnlChapter2/pnlLayout");
    tour.stop(sys_xiuxing_info, "travelling", 1.5);
    tour.tap("sys_xiuxing_info/btnClose");

    // A free chapter: what it yields, then a disciple and the set-up.
    tour.tap("sys_xiuxing_main/pnlChapter3/btnXiuXing");
    tour.stop(sys_xiuxing_info, "free", 1.5);
    tour.tap("sys_xiuxing_info/pnlSelect");
    tour.stop(pop_xiuxing_disciple, {}, 1);
    tour.tap("pop_xiuxing_disciple/pnlList/pnlTiao#1/btnAdd");
    // Choosing a disciple leads back to the info window, so this variant shows the same chapter as
    // "free" does, now with someone chosen.
    tour.stop(sys_xiuxing_info, "set-up", 1.5);
    tour.tap("sys_xiuxing_info/btnXiu");
    tour.stop(pop_xiuxing_select);
    tour.tap("pop_xiuxing_select/pnlBtn2");
    tour.tap("sys_xiuxing_info/btnSelect2");
    tour.tap("sys_xiuxing_info/btnStar");
    tour.stop("pop_two_btn", "travel");
    tour.tap("pop_two_btn/btnLeft");
    tour.tap("sys_xiuxing_info/btnClose");

    // A guard to fight.
    tour.tap("sys_xiuxing_main/pnlLevel232/btnLevel");
    tour.stop(pop_xiuxing_challenge, {}, 1);
    tour.tap("pop_xiuxing_challenge/btnGo");
    skipBattle(tour);
    tour.stop(pop_fuben_win, "travel", 3);
    // The win is tapped away before the main window is pictured a second time.
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(sys_xiuxing_main, "won", 1.5);

    tour.tap("sys_xiuxing_main/btnOneXiu");
    tour.stop(pop_one_key_xiu, {}, 1.5);
    tour.tap("pop_one_key_xiu/listView/pnlRow3/btnTime");
    tour.stop(pop_xiuxing_select_time);
    tour.tap("pop_xiuxing_select_time/pnlBtn3");
    tour.leave(pop_one_key_xiu);
}

}  // namespace cloudstep
