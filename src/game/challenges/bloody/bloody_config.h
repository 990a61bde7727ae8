// The ten-formations tower's tables: its chapters and stages, the functions that stages unlock, the rewards of each
// group of five stages and of the daily ranking, the fight formats, the monsters' levels and the buff attributes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct SjzChapterRow {
    static constexpr auto table = "sjz_config";

    int id = 0;  // From 1, in tower order.
    std::string name;
    int startLvId = 0;
    int totalLvNum = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("name", name);
        r("startLvId", startLvId);
        r("totalLvNum", totalLvNum);
    }
};

struct SjzLevelRow {
    static constexpr auto table = "sjz_level_conf";

    int id = 0;  // The level id; consecutive within a chapter, from its startLvId.
    int chapterId = 0;
    int stageIdx = 0;  // From 1 within the chapter.
    std::optional<int> nextLevel;
    int rewardDrop = 0;  // A row of goods_drop_conf: the first clear; 0 for none.

    void read(RowReader& r) {
        r("levelId", id);
        r("chapterId", chapterId);
        r("stageIdx", stageIdx);
        r.optional("nextLevel", nextLevel);
        r.optional("rewardDrop", rewardDrop);
    }
};

struct SjzFunctionRow {
    static constexpr auto table = "sjz_function";

    int id = 0;
    int openLv = 0;  // The global stage index that unlocks it.
    std::optional<int> vipOpenPrivil;
    int order = 0;
    std::string name;
    std::string desc;
    int icon = 0;

    void read(RowReader& r) {
        r("id", id);
        r("openLv", openLv);
        r.optional("vipOpenPrivil", vipOpenPrivil);
        r.optional("order", order);
        r.optional("name", name);
        r.optional("desc", desc);
        r.optional("icon", icon);
    }
};

// One group reward: the stars needed over the group of five (0 for none) and the goods.
struct SjzGroupReward {
    int stars = 0;
    GoodsAmount goods;
};

struct SjzStageRewardRow {
    static constexpr auto table = "sjz_stage_reward";

    int id = 0;  // The group number, from 1.
    std::array<SjzGroupReward, 3> rewards{};
    std::optional<SjzGroupReward> actReward;
    int actId = 0;

    void read(RowReader& r);
};

struct SjzRankRewardRow {
    static constexpr auto table = "sjz_rank_reward";

    int id = 0;
    std::vector<std::int64_t> rankRange;  // First and last; the last row has only its first.
    GoodsAmounts rankReward;
    int titleId = 0;

    void read(RowReader& r) {
        r("id", id);
        r("rankRange", rankRange);
        r("rankReward", rankReward);
        r.optional("titleId", titleId);
    }
    bool holds(std::int64_t rank) const {
        if (rankRange.empty() || rank < rankRange[0]) return false;
        return rankRange.size() < 2 || rank <= rankRange[1];
    }
};

struct SjzModeRow {
    static constexpr auto table = "sjz_mode";

    int id = 0;
    int myDisciple = 1;
    int monsterDisciple = 1;

    void read(RowReader& r) {
        r("id", id);
        r.optional("myDisciple", myDisciple);
        r.optional("monsterDisciple", monsterDisciple);
    }
};

struct SjzMonsterRow {
    static constexpr auto table = "sjz_monster_config";

    int id = 0;  // The stage id.
    int monsterLv = 1;

    void read(RowReader& r) {
        r("id", id);
        r("monsterLv", monsterLv);
    }
};

struct SjzBuffRow {
    static constexpr auto table = "sjz_buff_config";

    int attribute = 0;
    int icon = 0;
    int index = 0;

    void read(RowReader& r) {
        r("attribute", attribute);
        r.optional("icon", icon);
        r("index", index);
    }
};

}  // namespace cloudstep
