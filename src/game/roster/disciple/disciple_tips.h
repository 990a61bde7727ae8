// The disciples' floaters: a talent unlocked by a break, a level risen, a practice's gain.
#pragma once

#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

struct BreakRow;

void discipleProgressTips(const BreakRow& next);
void discipleUpTips(ItemId itemId, const std::vector<AttrPair>& changes);
void practiceTips(std::int64_t value);

}  // namespace cloudstep
