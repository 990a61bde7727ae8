/*
 * Tours the farmland from both sides: the player's own fields, then a friend's, where the god farm
 * is planted. The order matters, because the planting at the friend's changes what the player's
 * own plant button opens. The one-key harvest leads on to the thief, and from there the tour
 * continues in the home scene.
 */
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(farmland) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnLingTian");
    tour.waitFor("sys_xuanjing_farmland/btnCircle1");
    tour.stop(sys_xuanjing_farmland, "own");
    tour.tap("sys_xuanjing_farmland/btnCircle5");
    tour.stop(sys_farmland_seed);
    tour.leave(sys_farmland_seed);
    tour.tap("sys_xuanjing_farmland/btnCircle9");
    tour.stop(pop_farmland_shennong);
    tour.tap("pop_farmland_shennong/btnInvite");
    tour.stop(pop_farmland_invite, "god farm");
    // The invitation lies over the god farm popup, so it is left first.
    tour.leave(pop_farmland_invite);
    tour.leave(pop_farmland_shennong);
    // Nothing is planted in the god farm yet, so this button brings a tip; the same button is
    // tapped again after the planting below.
    tour.tap("sys_xuanjing_farmland/btnGoPlant");
    tour.stop(pop_farmland_shenong_tip);
    tour.leave(pop_farmland_shenong_tip);
    tour.wait(1.5);
    tour.tap("sys_xuanjing_farmland/btnCircle3");
    tour.stop(pop_farmland_invite);
    tour.leave(pop_farmland_invite);
    tour.tap("sys_xuanjing_farmland/btnOneKey");
    tour.waitFor("pop_tips_goods_list", 15);
    tour.stop("pop_tips_goods_list", "harvest");
    tour.leave("pop_tips_goods_list");
    // The thief's notice is waited for only once the harvest list is out of the way.
    tour.waitFor("pop_xuanjing_daozei_tips");
    tour.stop(pop_xuanjing_daozei_tips);
    tour.tap("pop_xuanjing_daozei_tips/btnGo");
    tour.waitFor("sys_xuanjing/thiefPointer");
    tour.stop(sys_xuanjing, "to the thief");

    // A friend's fields, and the god farm planted there.
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    tour.waitFor("sys_xuanjing/pnlFriendUI");
    tour.wait(1);
    tour.drag("sys_xuanjing/vwScene", {300, 0});
    tour.tap("sys_xuanjing/btnLingTian");
    tour.waitFor("sys_xuanjing_farmland/btnCircle2");
    tour.stop(sys_xuanjing_farmland, "friend");
    tour.tap("sys_xuanjing_farmland/btnCircle9");
    tour.stop(sys_farmland_seed, "god farm");
    tour.tap("sys_farmland_seed/pnlCell@灵谷种子(4小时)/btnGoPlant");
    // The seed window closing by itself marks the end of the planting; leaving the fields sooner
    // could cut it off.
    tour.waitForGone("sys_farmland_seed");
    tour.wait(1);
    tour.leave(sys_xuanjing_farmland);
    tour.tap("sys_xuanjing/btnMyself");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.wait(1);
    tour.tap("sys_xuanjing/btnLingTian");
    // The button that gave a tip earlier now opens the planted god farm, and its countdown is
    // waited for before the stop.
    tour.tap("sys_xuanjing_farmland/btnGoPlant");
    tour.waitFor("pop_farmland_shennong_plant/txtCountdown");
    tour.stop(pop_farmland_shennong_plant);
    tour.leave(pop_farmland_shennong_plant);
    tour.leave(sys_xuanjing_farmland);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
