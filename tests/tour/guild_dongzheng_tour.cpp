/*
 * Two tours of the alliance's campaign at different hours. At 14:10 a stage is fought and its
 * results, drops and rankings are seen; at 11:20 the campaign is still closed, and a newly founded
 * alliance buys in its shop. The hour is set before entering in both, since it decides which state
 * the campaign shows. Within the first tour the front and the map are two states of one window, so
 * a button's place depends on which is up.
 */
#include "game/base/windows/result_windows.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "support/game/campaign_steps.h"
#include "support/game/guild_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_dongzheng) {
    tour.clock().setTimeOfDay(14, 10);
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/btn_sys2");
    tour.waitFor("sys_guild_dongzheng/btnGo");
    tour.stop(sys_guild_dongzheng, "front");
    tour.tap("sys_guild_dongzheng/btnGo");
    tour.waitFor("sys_guild_dongzheng/pnlStage");
    tour.stop(sys_guild_dongzheng, "map");
    tour.tap("sys_guild_dongzheng/vwBuffs/pnlBuffIcon");
    tour.stop(pop_dongzheng_attr);
    tour.leave(pop_dongzheng_attr);
    tour.tap("sys_guild_dongzheng/pnlStage@汜水关/pnlGood");
    // The stop compares with the one below: this stage has two standing, the next one left, and
    // the fight is fought at the second.
    tour.stop(pop_dongzheng_prepare, "two standing");
    tour.tap("pop_dongzheng_prepare/btnLie");
    tour.stop(pop_dongzheng_desc, "story");
    tour.leave(pop_dongzheng_desc);
    tour.tap("pop_dongzheng_prepare/btnDetails");
    tour.stop(pop_dongzheng_desc, "buffs");
    tour.leave(pop_dongzheng_desc);
    tour.tap("pop_dongzheng_prepare/btnClose");
    tour.tap("sys_guild_dongzheng/pnlStage@界牌关/pnlGood");
    tour.stop(pop_dongzheng_prepare, "one left");
    tour.tap("pop_dongzheng_prepare/btn_goto");
    tour.waitFor("sys_battle");
    skipBattle(tour);
    tour.stop(pop_fuben_win, "dongzheng", 4);
    // The campaign's own result comes up after the common victory popup is tapped away, so that
    // has to happen first.
    tapAway(tour, pop_fuben_win);
    tour.waitFor("pop_dongzheng_win/txtPercen");
    tour.stop(pop_dongzheng_win);
    tour.leave(pop_dongzheng_win);
    tour.stop(sys_guild_dongzheng, "stage cleared");
    // Closes the map but not the window: the buttons tapped next belong to the front page.
    tour.tap("sys_guild_dongzheng/btnClose");
    tour.tap("sys_guild_dongzheng/btnHatred");
    tour.stop(pop_dongzheng_desc, "hatred");
    tour.leave(pop_dongzheng_desc);
    tour.tap("sys_guild_dongzheng/btnDiao");
    tour.stop(pop_dongzheng_drop, "today");
    // Switches the same popup from today's drops to the possible ones.
    tour.tap("pop_dongzheng_drop/chk3");
    tour.stop(pop_dongzheng_drop, "possible");
    tour.leave(pop_dongzheng_drop);
    tour.tap("sys_guild_dongzheng/btnRank");
    tour.waitFor("pop_dongzheng_hurt_rank/pnlTiao");
    tour.stop(pop_dongzheng_hurt_rank, "ranking");
    tour.tap("pop_dongzheng_hurt_rank/btnRank");
    tour.stop(pop_dongzheng_hurt_rank, "rewards");
    tour.leave(pop_dongzheng_hurt_rank);
    tour.leave(sys_guild_dongzheng);
}

// A chief buys for the halls; before the hours the screen says when it opens.
TOUR(guild_dongzheng_shop) {
    tour.clock().setTimeOfDay(11, 20);
    tour.enter("veteran");
    // The veteran founds a new alliance here, which gives a chief's rights and halls that have
    // received nothing yet.
    foundAlliance(tour, "东征试阵");
    tour.tap("sys_guild_info/btn_sys2");
    tour.waitFor("sys_guild_dongzheng/txtTime");
    tour.stop(sys_guild_dongzheng, "before the hours");
    tour.tap("sys_guild_dongzheng/btnShop");
    tour.waitFor("sys_dongzheng_shop/pnlItem");
    tour.stop(sys_dongzheng_shop, "empty halls");
    // A purchase is assigned to a hall before it is confirmed. Both purchases go to the second
    // hall, so the first is awaited as its icon 1 and the next as its icon 2.
    tour.tap("sys_dongzheng_shop/pnlItem#1/btnConvert");
    tour.tap("pop_dongzheng_allot/img2/chk");
    tour.stop(pop_dongzheng_allot);
    tour.tap("pop_dongzheng_allot/btnSure");
    tour.waitFor("sys_dongzheng_shop/img2/pnlIcon1");
    tour.tap("sys_dongzheng_shop/pnlItem#3/btnConvert");
    tour.tap("pop_dongzheng_allot/img2/chk");
    tour.tap("pop_dongzheng_allot/btnSure");
    tour.waitFor("sys_dongzheng_shop/img2/pnlIcon2");
    tour.stop(sys_dongzheng_shop, "bought");
    tour.leave(sys_dongzheng_shop);
    tour.leave(sys_guild_dongzheng);
}

}  // namespace cloudstep
