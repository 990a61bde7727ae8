// The chapters and levels of the elements trial.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct ElementsTrialRow {
    static constexpr auto table = "elements_trial";
    static constexpr int kByRounds = 1;

    int id = 0;
    int idx = 0;
    std::string name;
    // The default 0 differs from kByRounds, so a row that leaves this out counts as scored by
    // damage.
    int typeShow = 0;  // Scored by rounds, or else by damage.
    std::string typeDesc;
    std::vector<int> openDay;
    int startLv = 0;
    int numberId = 0;
    int monsterGroup = 0;
    int effect = 0;

    void read(RowReader& r) {
        r("id", id);
        r("idx", idx);
        r("name", name);
        r.optional("typeShow", typeShow);
        r.optional("typeDesc", typeDesc);
        r("openDay", openDay);
        r.optional("startLv", startLv);
        r.optional("numberId", numberId);
        r.optional("monsterGroup", monsterGroup);
        r.optional("effect", effect);
    }
};

// What a score pays. The mark is a number of rounds or an amount of damage.
struct TrialCondition {
    // The number alone does not tell its unit; that follows from the trial's typeShow. 64 bits
    // leave room for damage totals beyond the range of an int.
    std::int64_t mark = 0;
    GoodsAmount first;
    // Empty when the condition pays a single reward, so test it before reading the amount.
    std::optional<GoodsAmount> second;

    void read(RowReader& r) {
        r("mark", mark);
        r("first", first);
        r("second", second);
    }
};

struct ElementsLevelRow {
    static constexpr auto table = "elements_level_conf";

    int id = 0;
    int chapterId = 0;
    int quality = 0;
    int openLv = 0;
    // Empty when the row names no following level, which keeps that case apart from any real id.
    std::optional<int> nextLevel;
    GoodsAmounts showReward;
    std::vector<TrialCondition> rewardCondition;

    void read(RowReader& r) {
        // The key column is called levelId in this table, while the field keeps the name id that
        // the other rows use.
        r("levelId", id);
        r("chapterId", chapterId);
        r.optional("quality", quality);
        r.optional("openLv", openLv);
        r("nextLevel", nextLevel);
        r("showReward", showReward);
        r("rewardCondition", rewardCondition);
    }
};

}  // namespace cloudstep
