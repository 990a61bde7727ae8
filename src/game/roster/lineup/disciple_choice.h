// Who may take a grid or a fate slot, the most useful first.
#pragma once

#include <vector>

#include "game/base/windows/lineup_windows.h"

namespace cloudstep {

struct DiscipleCandidate {
    ItemId itemId;
    GoodsId goodsId;
    std::int64_t quality = 0;
    std::int64_t level = 0;
    bool isSet = false;  // It stands in a grid or a fate slot already.
    bool inFateSlot = false;
    GoodsId partner = {};  // With whom it would have a combined skill, unless that is whom it would replace.
    int fatesByCompany = 0;
    int fatesByGear = 0;  // With what the grid wears. These do not count for the order.
};

struct DiscipleChoice {
    std::vector<DiscipleCandidate> free;
    // Also those who are set elsewhere, and so cannot be chosen.
    std::vector<DiscipleCandidate> all;
};

DiscipleChoice discipleChoiceFor(const LineupAddArgs& target);

}  // namespace cloudstep
