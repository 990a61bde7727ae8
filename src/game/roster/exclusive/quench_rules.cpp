/*
 * Works out quenching from the config tables. A ladder takes its quality from the disciple's goods
 * row, reads the experience each level needs and simulates added experience climbing level by
 * level. The free functions turn lists of stones into experience, remainders and grouped costs for
 * the windows.
 */
#include "game/roster/exclusive/quench_rules.h"

#include <algorithm>

#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"

namespace cloudstep {
namespace {

const ExclusiveQuenchRow& rowAt(std::int64_t level) {
    return config<ExclusiveQuenchRow>().at(static_cast<int>(level));
}

}  // namespace

QuenchLadder::QuenchLadder(GoodsId discipleId, bool isLeader)
    : _quality(config<GoodsRow>().at(discipleId).quality), _isLeader(isLeader) {}

int QuenchLadder::topLevel() {
    return config<ExclusiveQuenchRow>().back().id;
}

Amount QuenchLadder::need(std::int64_t level) const {
    return _isLeader ? rowAt(level).masterCost : rowAt(level).cost[_quality];
}

// With 20 of 50 gained at level 3 and 100 added, 30 points fill level 3 at its rate. The other 70
// fall short of the 80 that level 4 needs, so they are charged at level 4's rate and returned as
// expLeft. At the top level the loop stops, and the remainder is still priced by the last row.
QuenchPreview QuenchLadder::preview(std::int64_t level, Amount exp, Amount added) const {
    QuenchPreview result;
    for (; level < topLevel() && exp + added >= need(level); ++level, ++result.levels) {
        const Amount filling = need(level) - exp;
        result.price += rowAt(level).needResc.amount * filling;
        added -= filling;
        exp = 0;
    }
    result.price += rowAt(level).needResc.amount * added;
    result.expLeft = exp + added;
    return result;
}

Stones getQuenchStoneKinds() {
    return commonConfig<Stones>("quenchStone");
}

Amount expOfStones(const Stones& stones) {
    Amount exp = 0;
    for (const GoodsId stone : stones) exp += config<GoodsRow>().at(stone).param1;
    return exp;
}

// Removes one piece per entry taken: 7, 7, 9 without 7 leaves 7, 9. A stone that is not held is
// skipped.
Stones stonesWithout(Stones held, const Stones& taken) {
    for (const GoodsId stone : taken) {
        const auto piece = std::find(held.begin(), held.end(), stone);
        if (piece != held.end()) held.erase(piece);
    }
    return held;
}

GoodsAmounts groupStones(const Stones& stones) {
    GoodsAmounts pieces;
    for (const GoodsId stone : stones) pieces.push_back({stone, 1});
    return mergeGoods(pieces);
}

// Follows the order of the configured list; goods in used that the list does not name are left
// out.
GoodsAmounts getOneKeyQuenchCosts(const GoodsAmounts& used) {
    GoodsAmounts costs;
    for (const GoodsId goodsId : commonConfig<std::vector<GoodsId>>("onceClGoodsLst")) {
        const auto entry =
            std::find_if(used.begin(), used.end(), [&](const GoodsAmount& goods) { return goods.goodsId == goodsId; });
        costs.push_back({goodsId, entry == used.end() ? 0 : entry->amount});
    }
    return costs;
}

}  // namespace cloudstep
