/*
 * Holds the rules that the daofa windows share: filters, when dunwu is over, how many materials
 * are needed and how candidates are ordered. The functions keep no state and work from the records
 * and tables at the time of the call.
 */
#include "game/inventory/daofa/daofa_rules.h"

#include <algorithm>
#include <tuple>

#include "game/common/gear/gear_texts.h"
#include "game/inventory/daofa/daofa_model.h"

namespace cloudstep {

std::optional<std::vector<int>> qualitiesOfFilter(int filter) {
    if (filter == kAllQualities) return std::nullopt;
    // Filter 1 joins qualities 6 and 5; filters 2, 3 and 4 stand for qualities 4, 3 and 2.
    return filter == 1 ? std::vector{6, 5} : std::vector{6 - filter};
}

bool isDunwuComplete(const Item& daofa) {
    const std::int64_t level = daofa.daofaData.level;
    // The level is compared first, so the table is read just for levels below the top. An empty
    // cell there means that this quality has no further step.
    return level >= DaofaModel::getDaofaDunwuMaxLev() ||
           !config<DaofaLevelRow>().at(level).exp[config<GoodsRow>().at(daofa.goodsId).quality];
}

size_t materialsWorthEating(const Item& daofa, const Items& materials) {
    const std::optional<Amount> lastStep = DaofaModel::getMaxDunwuExp(daofa.goodsId);
    if (daofa.daofaData.level != DaofaModel::getDaofaDunwuMaxLev() - 1 || !lastStep) return materials.size();
    Amount exp = daofa.daofaData.streExp;
    // Counts in the order given and stops at the first material that fills the last step. With a
    // step of 500, progress of 100 and fresh books worth 200, 250 and 300, the sum reaches 550 at
    // the second, so the result is 2.
    for (size_t index = 0; index < materials.size(); ++index) {
        exp += DaofaModel::materialExp(*materials[index]) - materials[index]->daofaData.streExp;
        if (exp >= *lastStep) return index + 1;
    }
    return materials.size();
}

std::vector<AttrPair> allAttrsOf(const DaofaData& data) {
    std::vector<AttrPair> attrs = toAttrPairs(data.streAttrs);
    for (const AttrPair& attr : toAttrPairs(data.refineAttrs)) attrs.push_back(attr);
    return attrs;
}

Items daofaCandidates(bool unwornOnly, const std::set<GoodsId>& fateGoods, bool startingOneFirst) {
    Items daofas = DaofaModel::getDaofasBeDressed(unwornOnly);
    // std::greater puts high values first. Level and goods id count for fated daofa alone; the
    // others tie at 0 and keep the model's order, with the worn ones ahead.
    std::ranges::stable_sort(daofas, std::greater(), [&](const Item* daofa) {
        const bool isFated = fateGoods.contains(daofa->goodsId);
        return std::tuple(model<BagModel>().getGoodsQuality(daofa->goodsId), isFated,
                          isFated ? *daofa->daofaData.level : 0, isFated ? daofa->goodsId.value() : 0);
    });
    if (!startingOneFirst) return daofas;
    const auto starting = commonConfig<std::vector<GoodsId>>("initDaoFa");
    const auto last = std::find_if(daofas.rbegin(), daofas.rend(), [&](const Item* daofa) {
        return std::ranges::count(starting, *daofa->goodsId) > 0;
    });
    // The search runs from the back, and base() - 1 points at the daofa found. The rotation moves
    // it to the front and keeps the order of the rest: a, b, S, c becomes S, a, b, c.
    if (last != daofas.rend()) std::rotate(daofas.begin(), last.base() - 1, last.base());
    return daofas;
}

}  // namespace cloudstep
