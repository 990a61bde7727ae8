/*
 * Plays through the two units of sys_god_main and then looks at a friend's well. A wish is made
 * and its draw followed to the goods list before the bag, the log and the box are opened. The
 * change then goes from two chosen disciples through the preview and the speed-up to the success
 * window. Several stops are at the same window, so their variants keep the pictures apart.
 */
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(wish) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnXuYuan");
    tour.waitFor("sys_god_main/unit_wish_well/btnWish");
    tour.wait(1);
    tour.stop(sys_god_main.name, "own");
    tour.tap("sys_god_main/unit_wish_well/btnWish");
    tour.waitFor("sys_wish_disciple/btnAdd1");
    tour.stop(sys_wish_disciple.name);
    tour.tap("sys_wish_disciple/btnAdd1");
    // The first tap on btnWish opened the list of disciples. Once imgAddBg is in sight, the second
    // one leads to the draw.
    tour.waitFor("sys_god_main/unit_wish_well/imgAddBg");
    tour.tap("sys_god_main/unit_wish_well/btnWish");
    tour.waitFor("sys_god_main/unit_wish_well/pnlAction");
    tour.wait(1.5);
    tour.stop(sys_god_main.name, "draw");
    tour.waitFor("pop_tips_goods_list", 5);
    tour.wait(1);
    tour.tapOutside();
    tour.waitForGone("pop_tips_goods_list");
    tour.tap("sys_god_main/unit_wish_well/btnWishBag");
    tour.stop(pop_wish_reward.name);
    tour.leave(pop_wish_reward);
    tour.tap("sys_god_main/unit_wish_well/btnLog");
    tour.wait(1);
    tour.stop(pop_wish_log.name);
    tour.leave(pop_wish_log);
    tour.tap("sys_god_main/unit_wish_well/btnBox");
    tour.stop(pop_wish_upgrade_preview.name);
    tour.leave(pop_wish_upgrade_preview);
    tour.visit(pop_wish_upgrade, {.level = 2});
    // The prefix ends in a slash, so change + "btnOver" gives
    // sys_god_main/unit_god_change/btnOver.
    const std::string change = "sys_god_main/unit_god_change/";
    tour.tap("sys_god_main/nodeTopBar_list/imgBtn2");
    tour.waitFor(change + "btnAddLeft");
    tour.stop(sys_god_main.name, "change");
    tour.tap(change + "btnAddLeft");
    tour.waitFor("sys_god_disciple/btnAdd");
    tour.stop(sys_god_disciple.name, "before");
    tour.tap("sys_god_disciple/btnAdd");
    tour.tap(change + "btnAddRight");
    // The same list window serves both sides, so it is waited for again after btnAddRight and
    // pictured under another variant.
    tour.waitFor("sys_god_disciple/btnAdd");
    tour.stop(sys_god_disciple.name, "after");
    tour.tap("sys_god_disciple/btnAdd");
    tour.waitFor(change + "imgExpend");
    tour.stop(sys_god_main.name, "change chosen");
    tour.tap(change + "btnChange");
    tour.stop(pop_god_preview.name);
    tour.tap("pop_god_preview/btnSure");
    tour.waitFor(change + "pnlState2");
    tour.wait(1.5);
    tour.stop(sys_god_main.name, "changing");
    tour.tap(change + "btnSpeedUp");
    tour.waitFor("pop_two_btn");
    tour.tap("pop_two_btn/btnRight");
    tour.waitFor(change + "btnOver");
    tour.tap(change + "btnOver");
    tour.waitFor("pop_god_success");
    tour.wait(1);
    tour.stop(pop_god_success.name);
    tour.leave(pop_god_success.name);
    tour.leave(sys_god_main);
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    tour.waitFor("sys_xuanjing/pnlFriendUI");
    tour.wait(1);
    tour.tap("sys_xuanjing/btnXuYuan");
    tour.waitFor("sys_god_main/unit_wish_well/btnWish");
    tour.stop(sys_god_main.name, "friend");
    // At the friend's well this button leads to pop_wish_bless, not to the list of disciples.
    tour.tap("sys_god_main/unit_wish_well/btnWish");
    tour.stop(pop_wish_bless.name);
    tour.leave(pop_wish_bless);
    tour.leave(sys_god_main);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
