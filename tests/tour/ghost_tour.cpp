/*
 * Sees the ghost hunt at two times of the evening: at 20:05, when ghosts can be caught, and at
 * 19:50, when the screen still waits. In the first tour one ghost is beaten and another is lost
 * to, so that both results are seen, and the spectrum and rewards follow.
 */
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {
TOUR(ghost) {
    // The time is set before the player enters, so that the main screen comes up with the
    // countdown already due.
    tour.clock().setTimeOfDay(20, 5);
    tour.enter("veteran");
    tour.waitFor("pop_ghost_countdown/btn");
    tour.stop(sys_main, "ghost countdown");
    tour.tap("pop_ghost_countdown/btn");
    tour.stop(sys_ghost_main, "catching");
    tour.tap("sys_ghost_main/pnlItem1");
    tour.waitFor("sys_xuanjing/ghost1");
    tour.stop(sys_xuanjing, "ghost");
    tour.tap("sys_xuanjing/ghost1");
    tour.stop(pop_argue_embattle, "ghost");
    tour.tap("pop_argue_embattle/btnSure");
    // This battle is watched to its end and must be won: the wait is for the victory popup. The
    // second one below is skipped and must be lost.
    tour.watchBattleUntil("pop_fuben_win");
    tour.stop(pop_fuben_win, "ghost", 4);
    tapAway(tour, pop_fuben_win);
    tour.tap("sys_xuanjing/btnBack");
    // Waits for the first ghost's state mark before choosing the second, so the list is back and
    // shows the finished catch.
    tour.waitFor("sys_ghost_main/pnlItem1/imgState");
    tour.tap("sys_ghost_main/pnlItem2");
    tour.tap("sys_xuanjing/ghost2");
    tour.tap("pop_argue_embattle/btnSure");
    skipBattleLost(tour);
    tour.stop(pop_fuben_failure, "ghost", 4);
    tapUntilGone(tour, "pop_fuben_failure");
    tour.tap("sys_xuanjing/btnBack");
    tour.tap("sys_ghost_main/btnLing");
    tour.stop(sys_ghost_spectrum, "gold");
    tour.tap("sys_ghost_spectrum/pnlBtn4");
    tour.stop(sys_ghost_spectrum, "green");
    tour.tap("sys_ghost_spectrum/pnlBtn1");
    tour.tap("sys_ghost_spectrum/btnPreview");
    tour.stop(pop_ghost_reward);
    tour.leave(pop_ghost_reward);
    tour.leave(sys_ghost_spectrum);
    tour.leave(sys_ghost_main);
}

TOUR(ghost_evening) {
    // Fifteen minutes before the time of the other tour, which gives the preview in place of the
    // countdown.
    tour.clock().setTimeOfDay(19, 50);
    tour.enter("veteran");
    tour.stop(sys_main, "ghost preview");
    tour.tap("sys_main/btnGhost1");
    tour.stop(sys_ghost_main, "waiting");
    tour.leave(sys_ghost_main);
    tour.visit(pop_ghost_reward, {.id = 2}, "few");
}

}  // namespace cloudstep
