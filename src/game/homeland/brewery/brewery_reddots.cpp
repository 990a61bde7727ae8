/*
 * Keeps one badge state on two buttons, the hall's and the brewery's. Start-up, a change of
 * consumables that includes the banquet wine, and the feast event all lead to banquetRd, which
 * works the state out afresh from the models, so the triggers may come in any order and repeat.
 */
#include "game/homeland/brewery/brewery_reddots.h"

#include <algorithm>

#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

void banquetRd() {
    if (!RedDotModel::openVisible("btnBanquet", "sys_niangjiu_banquet")) return;
    RedDotModel& dots = redDots();
    const int hall = dots.idOf("sys_dadian", "btnJiuYan");
    const int brewery = dots.idOf("sys_makebrew", "btnBanquet");
    // Both dots are cleared before the test, so the early return below leaves them off once
    // neither wine nor feast remains.
    dots.cleanRedDotId(hall);
    dots.cleanRedDotId(brewery);
    const std::optional<GoodsAmount> wine = BrewliquorModel::banquetNeed();
    const bool held = wine && model<BagModel>().getGoodsCountById(wine->goodsId) > 0;
    if (!held && model<BrewliquorModel>().getLiquorFeast() <= 0) return;
    dots.retainRedDotId(hall);
    dots.retainRedDotId(brewery);
    dots.sendUpEvent();
}

// Whether the banquet's wine is among the changed consumables, in which case only the banquet's dot is worked out
// again.
bool holdsBanquetWine(const std::vector<GoodsId>& changed) {
    const BanquetRow* row = config<BanquetRow>().find(1);
    if (!row || row->needGood.empty()) {
        log4red.error("banquet_config 缺少第1行的宴会酒");
        return false;
    }
    // Only the first goods of needGood counts as the wine.
    return std::ranges::count(changed, GoodsId(row->needGood.front())) > 0;
}

}  // namespace

void installBreweryRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "banquetRd", .rank = 130}, [] { banquetRd(); });
    rules.goods.addInstead(GoodsType::CONSUME, {.name = "banquetRd", .rank = 30}, holdsBanquetWine,
                           [] { banquetRd(); });
    // The event's amount is ignored, as banquetRd reads the feast count from the model.
    rules.watch([] { model<BrewliquorModel>().EVENT_FEAST_INFO.subscribe([](Amount) { banquetRd(); }); });
}

}  // namespace cloudstep
