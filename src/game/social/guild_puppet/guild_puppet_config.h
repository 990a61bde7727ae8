// The tables of the evil invasion: its times of day and stage lengths, the previews of its rewards and its levels.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild/guild_config.h"
#include "runtime/config.h"

namespace cloudstep {

// The general row, -1. Times of day are "hh:mm", the opening and the end may add ":ss".
struct KlszConfRow {
    static constexpr auto table = "klsz_conf";

    int id = 0;
    std::string showTime;   // the main-screen button shows from then...
    std::string closeTime;  // ... to then, while the server has said nothing
    std::string openTime;   // the running phase starts
    std::string endTime;    // the event's day is over
    std::int64_t stage1 = 0;
    std::int64_t stage2 = 0;
    std::int64_t stage3 = 0;

    void read(RowReader& r) {
        r("id", id);
        r("showTime", showTime);
        r("closeTime", closeTime);
        r("openTime", openTime);
        r("endTime", endTime);
        r("stage1", stage1);
        r("stage2", stage2);
        r("stage3", stage3);
    }
};

struct KlszRankRewardRow {
    static constexpr auto table = "klsz_rank_reward";

    int id = 0;
    GoodsAmounts showItem;

    void read(RowReader& r) {
        r("id", id);
        r.optional("showItem", showItem);
    }
};

// By the level of the alliance's invasion technology: what the alliance may win on server days 1 to 7, and later.
struct KlszGuildShowRow : DayShowRow {
    static constexpr auto table = "klsz_guild_rewardshow";
};

struct KlszLevelRow {
    static constexpr auto table = "klsz_level_conf";

    int id = 0;
    int monsterGroup = 0;
    int showModel = 0;  // the boss's painting

    void read(RowReader& r) {
        r("id", id);
        r("monsterGroup", monsterGroup);
        r("showModel", showModel);
    }
};

}  // namespace cloudstep
