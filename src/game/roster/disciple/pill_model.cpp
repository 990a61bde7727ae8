/*
 * Combines the pill configuration, the bag's counts and a disciple's record of pills taken. Each
 * pill is built by pillFor, whose limit depends on the disciple's level, and the list is then
 * sorted for display.
 */
#include "game/roster/disciple/pill_model.h"

#include <algorithm>

#include "game/stores/bag/bag_model.h"

namespace cloudstep::PillModel {

const GoodsRow& getPillCfgById(GoodsId goodsId) {
    return config<GoodsRow>().at(goodsId);
}

// The last matching entry wins, so the entries must ascend by level. With {10, 2} and {20, 5},
// level 15 allows 2 and level 25 allows 5; level 5 gets 2 too, from the first entry.
Amount limitAt(const GoodsRow& pill, std::int64_t level) {
    Amount limit = pill.lvUseLimit.empty() ? 0 : pill.lvUseLimit.front().second;
    for (const auto& [fromLevel, most] : pill.lvUseLimit) {
        if (fromLevel <= level) limit = most;
    }
    return limit;
}

Pill pillFor(const DiscipleData& disciple, GoodsId goodsId) {
    Pill pill{.row = &getPillCfgById(goodsId), .count = model<BagModel>().getGoodsCountById(goodsId, BagType::BAG)};
    pill.limit = limitAt(*pill.row, disciple.level);
    for (const Goods& taken : disciple.drugs) {
        if (taken.goodsId == goodsId) pill.used = taken.count;
    }
    return pill;
}

std::vector<Pill> getPillData(const DiscipleData& disciple) {
    std::vector<Pill> pills;
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (!row.lvUseLimit.empty()) pills.push_back(pillFor(disciple, row.id));
    }
    const auto rank = [](const Pill& pill) {
        return std::pair(pill.residueDrugs() == 0 ? 0 : pill.isNotOwn() ? 1 : 2, pill.row->quality);
    };
    // Comparing with > puts the highest rank first, and equal pills keep their configuration
    // order.
    std::stable_sort(pills.begin(), pills.end(), [&](const Pill& a, const Pill& b) { return rank(a) > rank(b); });
    return pills;
}

AttrSums takenTotals(const DiscipleData& disciple) {
    AttrSums totals;
    for (const Goods& taken : disciple.drugs) {
        const std::vector<AttrPair>& attrs = getPillCfgById(taken.goodsId).addAttrs;
        if (!attrs.empty()) addAttrs(totals, {attrs.front()}, taken.count);
    }
    return totals;
}

}  // namespace cloudstep::PillModel
