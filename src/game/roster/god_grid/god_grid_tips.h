// The god grids' floaters: a break through, the attributes that a break-up unlocks, a grid fed.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "game/common/tips/tips_ctrl.h"

namespace cloudstep {

// What a level of a god grid's break-up grants.
struct GodGridBreak {
    std::vector<AttrPair> unlockAddAttrs;
    std::int64_t addLvAttrs = 0;
};

void godGridTupoTips();
void godgridBreakUpTips(const GodGridBreak& now, const GodGridBreak& next);
void godgridTunshiTips(const FeedResult& result);

}  // namespace cloudstep
