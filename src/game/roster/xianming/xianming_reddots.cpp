/*
 * Decides whether the god-name button on the main screen wears its badge, and decides again at
 * start-up, when consumable goods change, when role data comes and after a promotion. A run clears
 * the dot and retains it only if the tests pass, so running it twice gives the same result as
 * running it once.
 */
#include "game/roster/xianming/xianming_reddots.h"

#include "game/base/windows/main_windows.h"
#include "game/roster/xianming/xianming_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

void xianmingRd() {
    if (!RedDotModel::openVisible("btnWeiMing", "sys_xianming")) return;
    RedDotModel& dots = redDots();
    const int dot = dots.idOf(sys_main.name, "btnWeiMing");
    // Cleared before the early return below, so a rank that has no power demand ends with the dot
    // off.
    dots.cleanRedDotId(dot);
    const RoleDetail& leader = model<RoleModel>().getDetailInfo();
    const GodNameRow* rank = XianmingModel::getGodNameConfById(leader.godNameLv.orElse(0));
    if (!rank || !rank->needFightPt) return;
    if (leader.fightPoint.orElse(0) >= *rank->needFightPt) {
        // An empty Consume counts as paid. Otherwise the first entry decides: holding 4 of 5
        // leaves the dot off, 5 of 5 turns it on.
        const bool paid = rank->Consume.empty() || model<BagModel>().getGoodsCountById(rank->Consume.front().goodsId) >=
                                                       rank->Consume.front().amount;
        if (paid) dots.retainRedDotId(dot);
    }
    dots.sendUpEvent();
}

}  // namespace

void installXianmingRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "xianmingRd", .rank = 250}, [] { xianmingRd(); });
    rules.goods.add({GoodsType::CONSUME}, {.name = "xianmingRd", .rank = 40}, [] { xianmingRd(); });
    rules.watch([] {
        model<RoleModel>().EVENT_ROLE_DATA_CHANGED.subscribe([](const RoleDetail&) { xianmingRd(); });
        // A promotion changes the rank before the next role detail comes.
        model<XianmingModel>().EVENT_PROMOTION.subscribe([] { xianmingRd(); });
    });
}

}  // namespace cloudstep
