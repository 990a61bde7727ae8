/*
 * Follows the cards from drawing to melting: five are drawn, a disciple is composed and hurried
 * along, the furnace is raised, and the box, shop, preview and melting views are seen. What is
 * spent in one step is gone for the next, so the order counts: the second furnace upgrade fails
 * for want of stones because the first one used them. Most steps wait for a node inside a view,
 * not just for the view, before tapping or taking a picture.
 */
#include "game/homeland/card/card_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "support/game/homeland_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(card) {
    tour.enter("veteran");
    showPillPavilion(tour);
    tour.tap("sys_xuanjing/btnLianDan");
    tour.tap("sys_alchemy/imgBtn2");
    tour.waitFor("sys_card_main/btnMakeCard5");
    tour.stop(sys_card_main.name);
    tour.tap("sys_card_main/btnMakeCard5");
    tour.waitFor("pop_card_draw/card");
    // The first stop catches the cards in flight and the second, 3 seconds later, the five at
    // rest. Both waits follow the first card's appearance, not the tap.
    tour.wait(1.2);
    tour.stop(pop_card_draw.name, "flying");
    tour.wait(3);
    tour.stop(pop_card_draw.name, "five");
    tour.tap("pop_card_draw/btnClose");
    tour.waitForGone(pop_card_draw.name);
    tour.tap("sys_card_main/btnComposite");
    tour.waitFor("sys_card_composite/btnComposite");
    tour.stop(sys_card_composite.name, "empty");
    // Only looks at the group and leaves it, so nothing is chosen by this.
    tour.tap("sys_card_composite/pnlSet2@裴无咎/pnlCell");
    tour.waitFor("pop_card_group/card");
    tour.stop(pop_card_group.name);
    tour.leave(pop_card_group.name);
    tour.tap("sys_card_composite/pnlSet1@陆惊鸿/pnlCell");
    tour.waitFor("pop_card_upamount_2/btnAdd");
    tour.tap("pop_card_upamount_2/btnAdd");
    tour.stop(pop_card_upamount_2.name);
    // The amount window must be gone before the stop, or it would cover the choice just made.
    tour.tap("pop_card_upamount_2/btnDefinite");
    tour.waitForGone(pop_card_upamount_2.name);
    tour.stop(sys_card_composite.name, "chosen");
    tour.tap("sys_card_composite/btnComposite");
    tour.waitFor("sys_card_composite/btnSpeedUp");
    // The clock is moved on by 1234 seconds, 20 minutes and 34 seconds, so the countdown stands
    // partway. The wait after it gives the view time to show the new value.
    tour.clock().advance(1234);
    tour.wait(1.2);
    tour.stop(sys_card_composite.name, "working");
    tour.tap("sys_card_composite/btnSpeedUp");
    // Hurrying the work asks first, and only the right button goes ahead with it.
    tour.waitFor("pop_two_btn");
    tour.tap("pop_two_btn/btnRight");
    tour.waitFor("sys_card_composite/btnGetCard");
    tour.stop(sys_card_composite.name, "done");
    tour.tap("sys_card_composite/btnGetCard");
    tour.waitFor("pop_card_shou_get/card");
    // The disciple it made is shown in full first.
    tour.waitFor("pop_sougod_person/pnlClose");
    // The disciple's window is tapped away only after a short pause, and must be gone before the
    // cards got can be seen.
    tour.wait(0.5);
    tour.tap("pop_sougod_person/pnlClose");
    tour.waitForGone("pop_sougod_person");
    tour.stop(pop_card_shou_get.name);
    tour.leave(pop_card_shou_get.name);
    tour.tap("sys_card_composite/btnUpgrade");
    tour.waitFor("pop_card_furnace_upgrade/btnUpgrade");
    tour.stop(pop_card_furnace_upgrade.name);
    // This upgrade goes through and uses up stones, which sets up the shortage below.
    tour.tap("pop_card_furnace_upgrade/btnUpgrade");
    tour.waitFor("pop_card_stoveup_tip/txtLvAfter");
    tour.wait(0.5);
    tour.stop(pop_card_stoveup_tip.name);
    tour.leave(pop_card_stoveup_tip.name);
    // The next level wants more stove stones than are left: where they come from.
    tour.tap("sys_card_composite/btnUpgrade");
    tour.waitFor("pop_card_furnace_upgrade/btnUpgrade");
    tour.tap("pop_card_furnace_upgrade/btnUpgrade");
    tour.waitFor("pop_qyvalue_get/pnlCell@熔炼");
    tour.wait(0.5);
    // The same tap as before now ends here instead of at pop_card_stoveup_tip.
    tour.stop(pop_qyvalue_get.name, "stove stones");
    tour.leave(pop_qyvalue_get.name);
    tour.leave(sys_card_composite.name);
    tour.tap("sys_card_main/btnCardBox");
    tour.waitFor("pop_card_warehouse/pnlCard1");
    tour.stop(pop_card_warehouse.name);
    tour.leave(pop_card_warehouse.name);
    tour.tap("sys_card_main/btnCardShop");
    tour.waitFor("pop_card_shop/btnBuy");
    tour.stop(pop_card_shop.name);
    tour.tap("pop_card_shop/btnBag");
    // The bag is opened from the shop, and the wait for 杂卡包 makes sure its cells are filled before
    // the picture.
    tour.waitFor("sys_bag_view/pnlCell@杂卡包");
    tour.stop("sys_bag_view", "cards");
    tour.leave("sys_bag_view");

    tour.tap("sys_card_main/btnPreview");
    tour.waitFor("pop_card_preview/pnlCard1");
    tour.stop(pop_card_preview.name);
    tour.tap("pop_card_preview/imgBtn4");
    tour.stop(pop_card_preview.name, "other");
    tour.leave(pop_card_preview.name);

    tour.tap("sys_card_main/btnMelting");
    tour.waitFor("sys_card_melting/btnBatchSele");
    tour.tap("sys_card_melting/btnBatchSele");
    tour.stop(sys_card_melting.name, "filled");
    // The batch choice is undone first, so that the melting below takes what is picked by hand.
    tour.tap("sys_card_melting/btnAllCancel");
    tour.tap("sys_card_melting/imgBtn4");
    tour.tap("sys_card_melting/pnlItem2@竹简/pnlCell");
    tour.waitFor("pop_card_upamount_1/btnAdd10");
    tour.tap("pop_card_upamount_1/btnAdd10");
    tour.stop(pop_card_upamount_1.name);
    tour.tap("pop_card_upamount_1/btnDefinite");
    // The amount is settled in its own window, which has to close before btnMelting can be
    // reached.
    tour.waitForGone(pop_card_upamount_1.name);
    tour.tap("sys_card_melting/btnMelting");
    tour.waitFor("pop_tips_goods_list");
    tour.leave("pop_tips_goods_list");
    // The views are left in the reverse of the order in which they were opened.
    tour.leave(sys_card_melting.name);
    tour.leave(sys_card_main.name);
    tour.leave(sys_xuanjing.name);
}

}  // namespace cloudstep
