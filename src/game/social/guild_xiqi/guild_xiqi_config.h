// The tables of the city defence: how long a monster stays and what fighting it yields, by the finder's quality; the
// alliance's reward targets; the rank rewards of the two rankings.
#pragma once

#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// Keyed by a quality, 1 to 6.
struct GuardCityRow {
    static constexpr auto table = "guard_city_conf";

    int id = 0;
    std::int64_t lastTime = 0;  // seconds a monster stays when its finder has this quality
    GoodsAmounts normalChallengeReward;
    GoodsAmounts fullChallengeReward;
    GoodsAmounts defeatRewardPrestige;
    GoodsAmounts defeatRewardEXP;
    GoodsAmounts sameAsFindReward;  // only for the finder's hall

    void read(RowReader& r) {
        r("id", id);
        r("lastTime", lastTime);
        r.optional("normalChallengeReward", normalChallengeReward);
        r.optional("fullChallengeReward", fullChallengeReward);
        r.optional("defeatRewardPrestige", defeatRewardPrestige);
        r.optional("defeatRewardEXP", defeatRewardEXP);
        r.optional("sameAsFindReward", sameAsFindReward);
    }
};

// A target the alliance claims once its moral values reach it.
struct GuardCityRewardRow {
    static constexpr auto table = "guard_city_reward";

    int id = 0;
    int type = 1;  // 1: the alliance's total; otherwise: every hall
    std::int64_t moralVal = 0;
    GoodsId goodsId;
    Amount count = 0;
    int order = 0;
    std::optional<int> isActOpen;  // listed only while that limited activity shows its rewards

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("moralVal", moralVal);
        r("goodsId", goodsId);
        r("count", count);
        r.optional("order", order);
        r.optional("isActOpen", isActOpen);
    }
};

// A range is {first} for that rank and all after it, or {first, last}.
struct GuardCityRankRow {
    static constexpr auto table = "guard_city_rankreward";

    int id = 0;
    int index = 0;
    std::vector<std::int64_t> rankRange;
    GoodsAmounts rankReward;
    std::vector<std::int64_t> selfRankRange;
    GoodsAmounts selfRankReward;

    void read(RowReader& r) {
        r("id", id);
        r.optional("index", index);
        r.optional("rankRange", rankRange);
        r.optional("rankReward", rankReward);
        r.optional("selfRankRange", selfRankRange);
        r.optional("selfRankReward", selfRankReward);
    }
};

}  // namespace cloudstep
