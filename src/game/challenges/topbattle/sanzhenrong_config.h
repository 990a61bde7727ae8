// The top battle's tables: the stages by score, the rewards by rank and the timings of a match.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct ThreeLineupLevelRow {
    static constexpr auto table = "threelineup_level";

    int id = 0;        // From 1, by rising score; id + 1 is the next stage.
    Amount score = 0;  // The lowest score of the stage.
    int quality = 1;
    std::optional<int> effect;  // The number of the stage's emblem animation.
    std::string name;
    GoodsAmount dayReward;
    Amount winScore = 0;
    Amount loseScore = 0;
    GoodsAmounts rankWinReward;
    GoodsAmounts rankReward;

    void read(RowReader& r) {
        r("id", id);
        r("score", score);
        r("quality", quality);
        r("effect", effect);
        r("name", name);
        r("dayReward", dayReward);
        r("winScore", winScore);
        r("loseScore", loseScore);
        r("rankWinReward", rankWinReward);
        r("rankReward", rankReward);
    }
};

struct ThreeLineupRankRow {
    static constexpr auto table = "threelineup_rank";

    int id = 0;
    std::vector<std::int64_t> rankRange;  // First and last, both held.
    GoodsAmounts rankReward;

    void read(RowReader& r) {
        r("id", id);
        r("rankRange", rankRange);
        r("rankReward", rankReward);
    }

    bool holds(std::int64_t rank) const {
        return rankRange.size() >= 2 && rankRange[0] <= rank && rank <= rankRange[1];
    }
};

struct ThreeLineupConfigRow {
    static constexpr auto table = "threelineup_config";

    int id = 0;
    NumberType timesId{};
    int matchTime = 0;    // Seconds the matching countdown starts from.
    int readingTime = 0;  // Seconds of the versus countdown.

    void read(RowReader& r) {
        r("id", id);
        r("timesId", timesId);
        r("matchTime", matchTime);
        r("readingTime", readingTime);
    }
};

}  // namespace cloudstep
