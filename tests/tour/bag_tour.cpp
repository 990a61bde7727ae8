/*
 * Shows the bag with its windows for using, choosing and selling goods, then those for recycling.
 * Only the bag itself is reached by a tap; nearly all the others are shown directly with the
 * parameters of the case wanted, and the label tells apart the cases of one window.
 */
#include "game/base/windows/bag_windows.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/inventory/bag/fast_use.h"
#include "game/roster/recycle/recycle_windows.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(bag) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] {
        // The time of expiry is set from the server's present, so the pearl has the same time left
        // whenever the tour is run.
        standin::grantItem(player, GoodsId(117102), [](Item& pearl) { pearl.expiredTime = standin::now() + 200'000; });
    });
    tour.tap("sys_main/btnBaoGuo");
    tour.stop(sys_bag_view);
    tour.visit(pop_bag_item_use, {.goodsId = GoodsId(112001)});
    tour.visit(pop_bag_choose_preview, {.goodsId = GoodsId(117001)});
    tour.visit(pop_bag_choose_prize, {.goodsId = GoodsId(117003)}, "three");
    tour.visit(pop_bag_choose_prize, {.goodsId = GoodsId(117004)}, "four");
    // The window is shown by hand here, as an option has to be ticked between its opening and the
    // stop.
    viewMgr().showUI(pop_bag_choose_prize, {.goodsId = GoodsId(117011)});
    tour.wait(0.5);
    tour.tap("pop_bag_choose_prize/pnlOption#2/chk");
    tour.stop(pop_bag_choose_prize, "seven");
    tour.leave(pop_bag_choose_prize);
    tour.tap("sys_bag_view/imgBtn2");
    tour.stop(sys_bag_view, "activity");
    tour.visit(pop_bag_item_use, {.goodsId = GoodsId(117101), .uiType = UseType::Sale}, "sale");

    // Kind 2 is left out. The goods follow the kind: kind 4 asks for 119004.
    for (const int kind : {1, 3, 4, 5, 6}) {
        tour.visit(sys_bag_use_list, {FastUseType(kind), GoodsId(119000 + kind)}, std::to_string(kind));
    }
    // at(0) throws if there is no target, so the veteran has to own at least one fitting piece.
    const ItemId piece = getFastUseTargets(FastUseType::equipSX).at(0)->itemId;
    tour.visit(pop_bag_item_use_2, {FastUseType::equipSX, GoodsId(119004), piece});
    tour.visit(pop_bag_full_tip, {.tipType = BagType::EXCLUSIVE_EQUIP});
    // The numbers agree with each other: 300 of 400 is 75 percent.
    tour.visit(pop_buy_discount_good,
               {.goodsId = GoodsId(111004), .amount = 10, .original = 400, .discount = 300, .percent = 75});

    GoodsAmounts refund{{GoodsId(100001), 120000}, {GoodsId(100007), 600}, {GoodsId(109003), 12}};
    tour.visit(pop_recycle_tip_rewards, {.goodsList = refund, .type = ChooseCellType::DiscipleResolve}, "three");
    // Four more goods bring the refund from three to seven, so the second visit shows a longer
    // list.
    for (const int goodsId : {101001, 101003, 101005, 111004}) refund.push_back({GoodsId(goodsId), 40});
    tour.visit(pop_recycle_tip_rewards, {.goodsList = refund, .type = ChooseCellType::OneKeyResolve});
    tour.visit(pop_recycle_second_confirm);
    tour.visit(pop_recycle_option_disciple, {.flagArr = {false, true, true, false}});
    tour.visit(pop_recycle_option_equip);
}

}  // namespace cloudstep
