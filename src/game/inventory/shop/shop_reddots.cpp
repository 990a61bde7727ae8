/*
 * Registers the two start-up rules that set the dots of two market hall tabs, and provides the
 * calls that clear them. A rule and its clearing call get the dot's id from the same helper, so
 * that both act on the same dot.
 */
#include "game/inventory/shop/shop_reddots.h"

#include <algorithm>

#include "game/base/windows/shop_windows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

int soulHallDot() {
    return redDots().idOf(sys_shop_hall, "btn2");
}

int jadeMallDot() {
    return redDots().idOf(sys_shop_hall, "btn4");
}

// True only if the server has listed the row, purchases are left and the bag covers the cost. With
// 5 allowed, 4 bought passes and 5 bought does not.
bool isWithinReach(const MallRow* row) {
    const std::optional<Amount> bought = model<ShopModel>().getBought(MallType::jade, row->id);
    return bought && row->buyCount.value_or(0) > *bought && !model<BagModel>().isResLack(row->consume);
}

void wanHunRd() {
    redDots().setRedDot(soulHallDot(), RedDotModel::openVisible("btnXiaHun", sys_shop_hall));
}

void shopYuRd() {
    const std::vector<const MallRow*> rows = ShopModel::getListedRows(MallType::jade);
    // One row within reach is enough; with no rows any_of gives false.
    redDots().setRedDot(jadeMallDot(), std::any_of(rows.begin(), rows.end(), isWithinReach));
}

}  // namespace

void installShopRedDots() {
    redDotRules().startUp.add({.name = "wanHunRd", .rank = 60}, [] { wanHunRd(); });
    redDotRules().startUp.add({.name = "shopYuRd", .rank = 260}, [] { shopYuRd(); });
}

void cleanWanHunRd() {
    redDots().cleanRedDotId(soulHallDot(), true);
}

void cleanYuRd() {
    redDots().cleanRedDotId(jadeMallDot(), true);
}

}  // namespace cloudstep
