// Pills: which there are, how many of each a disciple may take, and what those it took add up to.
#pragma once

#include <vector>

#include "game/base/attr/attr.h"
#include "game/base/goods/bag_config.h"
#include "pb/goods.h"

namespace cloudstep {

// One kind of pill, as it stands for one disciple.
struct Pill {
    const GoodsRow* row = nullptr;
    Amount count = 0;  // In the bag.
    Amount used = 0;
    Amount limit = 0;

    bool isNotOwn() const { return count == 0; }
    Amount residueDrugs() const { return used < limit ? limit - used : 0; }
};

namespace PillModel {

// Those that can be taken, then those that the role lacks, then those at their limit; each group by quality.
std::vector<Pill> getPillData(const DiscipleData& disciple);
Pill pillFor(const DiscipleData& disciple, GoodsId goodsId);
const GoodsRow& getPillCfgById(GoodsId goodsId);
Amount limitAt(const GoodsRow& pill, std::int64_t level);
// Only the first attribute of each pill counts.
AttrSums takenTotals(const DiscipleData& disciple);

}  // namespace PillModel

}  // namespace cloudstep
