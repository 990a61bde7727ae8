// The arithmetic of quenching: stones give experience, levels take it, and each point is paid for in silver.
#pragma once

#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

// One entry a piece.
using Stones = std::vector<GoodsId>;

inline constexpr size_t kQuenchSlots = 5;

struct QuenchPreview {
    int levels = 0;
    Amount price = 0;
    Amount expLeft = 0;  // Towards the level after the one reached.
};

// The column of the quench table that one disciple's piece climbs.
class QuenchLadder {
public:
    QuenchLadder(GoodsId discipleId, bool isLeader);

    static int topLevel();
    // The experience that completes a level.
    Amount need(std::int64_t level) const;
    // Each point is charged at the rate of the level that it fills.
    QuenchPreview preview(std::int64_t level, Amount exp, Amount added) const;

private:
    int _quality;
    bool _isLeader;
};

Stones getQuenchStoneKinds();
Amount expOfStones(const Stones& stones);
Stones stonesWithout(Stones held, const Stones& taken);
GoodsAmounts groupStones(const Stones& stones);

// One entry for each goods that the one-key popup lists, if only of 0.
GoodsAmounts getOneKeyQuenchCosts(const GoodsAmounts& used);

}  // namespace cloudstep
