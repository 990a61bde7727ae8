#include "game/homeland/brewery/brewery_reddots.h"

#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

void banquetRd() {
    if (!RedDotModel::openVisible("btnBanquet", "sys_niangjiu_banquet")) return;
    RedDotModel& dots = redDots();
    const int hall = dots.idOf("sys_dadian", "btnJiuYan");
    const int brewery = dots.idOf("sys_makebrew", "btnBanquet");
    dots.cleanRedDotId(hall);
    dots.cleanRedDotId(brewery);
    const std::optional<GoodsAmount> wine = BrewliquorModel::banquetNeed();
    const bool held = wine && model<BagModel>().getGoodsCountById(wine->goodsId) > 0;
    if (!held && model<BrewliquorModel>().getLiquorFeast() <= 0) return;
    dots.retainRedDotId(hall);
    dots.retainRedDotId(brewery);
    dots.sendUpEvent();
}

}  // namespace

void installBreweryRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add(StartRule::banquetRd, [] { banquetRd(); });
    rules.goods.add(GoodsRule::banquetRd, [] { banquetRd(); });
    rules.watch([] { model<BrewliquorModel>().EVENT_FEAST_INFO.subscribe([](Amount) { banquetRd(); }); });
}

}  // namespace cloudstep
