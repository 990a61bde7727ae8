// The tables of the challenges that unlock exclusive equipment.
#pragma once

#include <cstdint>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// The first eight rows are the leader's, one for each of its looks.
struct QilingChallengeRow {
    static constexpr auto table = "ql_challenge_conf";

    int id = 0;
    GoodsId disciple;
    int model = 0;
    GoodsAmounts winReward;
    GoodsAmounts costItem;

    void read(RowReader& r) {
        r("id", id);
        r("disciple", disciple);
        r("model", model);
        r("winReward", winReward);
        r("costItem", costItem);
    }
};

struct QilingRewardRow {
    static constexpr auto table = "ql_reward_conf";

    int id = 0;
    std::int64_t needScore = 0;
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("needScore", needScore);
        r("reward", reward);
    }
};

}  // namespace cloudstep
