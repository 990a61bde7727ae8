/*
 * Walks the killstar windows at four times of day, each route setting the clock before the player
 * enters, so that the game starts in the state wanted. The longest route goes from the countdown
 * through the rankings to a challenge and its cooldown; the others look at the notice before the
 * event, the escape, and the night after it.
 */
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {
TOUR(killstar) {
    tour.clock().setTimeOfDay(19, 5);
    tour.enter("veteran");
    tour.waitFor("pop_killstar_countdown/btn");
    tour.stop(sys_main, "killstar countdown");
    tour.tap("pop_killstar_countdown/btn");
    tour.stop(sys_killstar_main, "ranking");
    tour.tap("sys_killstar_main/btnTab2");
    tour.stop(sys_killstar_main, "alliances");
    tour.tap("sys_killstar_main/btnTab3");
    tour.stop(sys_killstar_main, "records");
    tour.tap("sys_killstar_main/btnDamageRanking");
    tour.stop(pop_killstar_hurt_rank, "personal");
    tour.tap("pop_killstar_hurt_rank/btnSwitch");
    tour.stop(pop_killstar_hurt_rank, "alliance");
    tour.leave(pop_killstar_hurt_rank);
    tour.tap("sys_killstar_main/btnOtherXuanJing");
    // The tap before leads to another window, whose boss button has to be there before it can be
    // pictured and tapped.
    tour.waitFor("sys_xuanjing/imgBoss/btnKillstar");
    tour.stop(sys_xuanjing, "killstar", 2);
    tour.tap("sys_xuanjing/imgBoss/btnKillstar");
    tour.stop(pop_argue_embattle, "killstar");
    tour.tap("pop_argue_embattle/btnSure");
    // A challenge may be skipped, as players do.
    tour.waitFor("sys_battle");
    // The wait above comes first because there is no battle to skip until its window is up.
    skipBattle(tour);
    tour.stop(pop_fuben_win, "killstar", 4);
    tapAway(tour, pop_fuben_win);
    tour.waitFor("sys_xuanjing/pnlInfo", 30);
    tour.stop(sys_xuanjing, "killstar cooldown");
    // Goes back by the window's own button, which leaves the ranking window beneath as the last to
    // close.
    tour.tap("sys_xuanjing/btnBack");
    tour.leave(sys_killstar_main);
}

// At 18:40 the way in is the button on the main window, not the countdown that the 19:05 route
// taps.
TOUR(killstar_notice) {
    tour.clock().setTimeOfDay(18, 40);
    tour.enter("veteran");
    tour.stop(sys_main, "killstar notice");
    tour.tap("sys_main/btnKillstar1");
    tour.stop(sys_killstar_main, "coming");
    tour.leave(sys_killstar_main);
}

TOUR(killstar_escape) {
    tour.clock().setTimeOfDay(19, 29);
    tour.enter("veteran");
    tour.tap("pop_killstar_countdown/btn");
    tour.waitFor("sys_killstar_main/pnlTop");
    // The window is already open when the clock jumps, so the change happens before the player's
    // eyes. From 19:29, 65 seconds more end just past 19:30, and the rules panel is then awaited
    // in place of the top one.
    tour.clock().advance(65);
    tour.waitFor("sys_killstar_main/pnlRules", 5);
    tour.stop(sys_killstar_main, "escaped");
    tour.leave(sys_killstar_main);
}

TOUR(killstar_night) {
    tour.clock().setTimeOfDay(21, 10);
    tour.enter("veteran");
    tour.tap("sys_main/btnKillstar1");
    tour.stop(sys_killstar_main, "night");
    tour.leave(sys_killstar_main);
}

}  // namespace cloudstep
