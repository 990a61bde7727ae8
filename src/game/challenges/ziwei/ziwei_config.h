// The Ziwei palace's tables: its settings (search steps, refresh prices, its play counters) and its monsters.
#pragma once

#include <utility>
#include <vector>

#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct ZwgBaseRow {
    static constexpr auto table = "zwg_base_conf";

    int id = 0;
    int refreshTime = 0;  // Minutes between two refreshes of the slots by the server.
    // Each pair: the last search of the step and that step's price in yuanbao.
    std::vector<std::pair<std::int64_t, std::int64_t>> searchCostNum;
    // The second of each pair is the price of a plain, an orange and a targeted refresh; the orange one is also what
    // a one-key challenge pays for each personal try it spends.
    std::pair<std::int64_t, std::int64_t> refreshCost;
    std::pair<std::int64_t, std::int64_t> orangeCost;
    std::pair<std::int64_t, std::int64_t> assignOrangeCost;
    NumberType timesID{};      // The personal tries.
    NumberType teamTimesID{};  // The team tries.

    void read(RowReader& r) {
        r("id", id);
        r("refreshTime", refreshTime);
        r("searchCostNum", searchCostNum);
        r("refreshCost", refreshCost);
        r("orangeCost", orangeCost);
        r("assignOrangeCost", assignOrangeCost);
        r("timesID", timesID);
        r("teamTimesID", teamTimesID);
    }
};

// A palace monster: found by the monster group that its first weight pair names.
struct ZwgMonsterRow {
    static constexpr auto table = "zwg_monster_conf";

    int id = 0;
    std::vector<std::pair<int, int>> qualityWeight1;
    int quality = 1;  // 1 to 6.
    int branch = 1;   // 1 to 3.

    void read(RowReader& r) {
        r("id", id);
        r("qualityWeight1", qualityWeight1);
        r("quality", quality);
        r("branch", branch);
    }
};

}  // namespace cloudstep
