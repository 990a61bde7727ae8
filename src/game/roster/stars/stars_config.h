// The train hole's tables: the floors of a retreat, and the comprehension rewards in claiming order.
#pragma once

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// Of a list of goods only the first counts.
inline GoodsAmount firstOf(const GoodsAmounts& goods) {
    return goods.empty() ? GoodsAmount{} : goods.front();
}

struct TrainHoleTaskRow {
    static constexpr auto table = "trainhole_task";

    int id = 0;  // The claiming position, from 1.
    Amount needWX = 0;
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("needWX", needWX);
        r("reward", reward);
    }
};

struct TrainHoleRewardRow {
    static constexpr auto table = "trainhole_reward";

    int id = 0;                  // The floor, 1 to 5.
    GoodsAmounts successReward;  // The xiuwei held on the floor.
    GoodsAmounts loseReward;     // The xiuwei kept when a rush to the floor fails.
    GoodsAmounts needResource;   // The yuanbao that a rush to the floor costs.

    void read(RowReader& r) {
        r("id", id);
        r("successReward", successReward);
        r("loseReward", loseReward);
        r("needResource", needResource);
    }
};

}  // namespace cloudstep
