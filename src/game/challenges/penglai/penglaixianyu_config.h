// The Penglai realm's tables: the rewards of its score ranking by range of places, its modes' counters and the island's
// robots.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct PhoenixRankRewardRow {
    static constexpr auto table = "PhoenixSing_rank_rew";

    int id = 0;                           // The row's place, from 1.
    std::vector<std::int64_t> rankRange;  // First and last place, both included.
    GoodsAmounts rankReward;

    void read(RowReader& r) {
        r("index", id);
        r("rankRange", rankRange);
        r("rankReward", rankReward);
    }
    bool holds(std::int64_t place) const {
        return rankRange.size() >= 2 && place >= rankRange[0] && place <= rankRange[1];
    }
};

// A mode's play counters: row 1 is the palace's, row 3 the grid's.
struct PhoenixSingRow {
    static constexpr auto table = "phoenixSing_cfg";

    int id = 0;
    int timesId = 0;       // The counter of the mode's tries.
    int freshTimesId = 0;  // The counter of its refreshes, where it has them.

    void read(RowReader& r) {
        r("id", id);
        r.optional("timesId", timesId);
        r.optional("freshTimesId", freshTimesId);
    }
};

// A player that the server makes up to hold an island point.
struct RobotRow {
    static constexpr auto table = "robot_conf";

    int id = 0;
    int level = 1;
    int leadingId = 0;  // A row of robot_discple_conf.

    void read(RowReader& r) {
        r("id", id);
        r.optional("level", level);
        r.optional("leadingId", leadingId);
    }
};

// What a grid chest of a cell type holds: pairs of the highest role level and a goods_drop_conf row, rising.
struct BgdTypeRow {
    static constexpr auto table = "bgd_type_config";

    int id = 0;  // The cell type.
    std::vector<std::vector<std::int64_t>> param1;

    void read(RowReader& r) {
        r("id", id);
        r("param1", param1);
    }
};

}  // namespace cloudstep
