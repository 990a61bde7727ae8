/*
 * Finds a treasure by winning a campaign level and takes it from joining to opening. The treasure
 * window is visited once before the fight and again from the tip that follows the win. The slot is
 * then seen as joined, full and broken open, with two invitations in between.
 */
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_treasure) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/btn_sys8");
    tour.waitFor("pop_mibao_main/pnlSlot1");
    tour.tap("pop_mibao_main/btnClose");
    tour.tap("sys_guild_info/btnClose");
    openChapter(tour, 1);
    openLevel(tour, 1);
    tour.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(tour);
    tapAway(tour, "pop_fuben_win");
    // Stories may come up between the win and the tip, so the tour gets past them instead of
    // waiting for the tip alone.
    waitPastStories(tour, "pop_find_mibao_tips");
    tour.stop(pop_find_mibao_tips);
    tour.tap("pop_find_mibao_tips/btnGo");
    tour.waitFor("pop_mibao_main/pnlSlot3");
    tour.stop(pop_mibao_main);
    tour.tap("pop_mibao_main/pnlSlot3");
    tour.tap("pop_mibao_open/pnlSancai/pnlHole1");
    tour.waitFor("pop_mibao_open/pnlSancai/pnlHole1/pnlCell");
    tour.stop(pop_mibao_open, "joined");
    tour.tap("pop_mibao_open/btnInvite");
    tour.waitFor("pop_guild_invitation/pnlRow");
    tour.tap("pop_guild_invitation/pnlRow#1/btnInvite");
    tour.stop(pop_guild_invitation);
    tour.tap("pop_guild_invitation/btnClose");
    // The invitation window is opened a second time and its first row is tapped again. After both
    // invitations the open button is awaited, since it marks the slot as full.
    tour.tap("pop_mibao_open/btnInvite");
    tour.tap("pop_guild_invitation/pnlRow#1/btnInvite");
    tour.tap("pop_guild_invitation/btnClose");
    tour.waitFor("pop_mibao_open/btnOpen");
    tour.stop(pop_mibao_open, "full");
    tour.tap("pop_mibao_open/btnOpen");
    tour.waitFor("pop_mibao_open/pnlSancai/pnlHole2/item");
    tour.stop(pop_mibao_open, "broken");
    tour.tap("pop_mibao_open/btnClose");
    // Goes back to the first slot, which was there before the fight, to see the same window with
    // four places.
    tour.tap("pop_mibao_main/pnlSlot1");
    tour.stop(pop_mibao_open, "four");
}

}  // namespace cloudstep
