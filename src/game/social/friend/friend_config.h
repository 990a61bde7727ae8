// The stage rewards of giving and receiving lingqi: four boxes on each track.
#pragma once

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct LingqiStageRow {
    int id = 0;
    std::int64_t cond = 0;  // The count that the track must reach.
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("cond", cond);
        r("reward", reward);
    }
};

struct SendLingqiRow : LingqiStageRow {
    static constexpr auto table = "send_lingqi_reward";
};

struct RecvLingqiRow : LingqiStageRow {
    static constexpr auto table = "recv_lingqi_reward";
};

}  // namespace cloudstep
