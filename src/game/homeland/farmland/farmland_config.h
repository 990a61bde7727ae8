// The farmland's table: what each seed grows into, how it looks and what a friend's pick yields.
#pragma once

#include <optional>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct SeedConfRow {
    static constexpr auto table = "seed_conf";

    GoodsId id;
    int planetmodel = 0;  // the plant's skeleton: "step_1" a sprout, "step_2" growing, "step_3" ripe
    int matureTime = 0;   // minutes, as the seed list tells it
    float scale = 1;
    GoodsAmount matureReward;
    GoodsAmount thiefReward;
    int thiefTimesLimit = 0;

    void read(RowReader& r) {
        r("id", id);
        r("planetmodel", planetmodel);
        r("matureTime", matureTime);
        r.optional("scale", scale);
        r("matureReward", matureReward);
        r("thiefReward", thiefReward);
        r("thiefTimesLimit", thiefTimesLimit);
    }
};

}  // namespace cloudstep
