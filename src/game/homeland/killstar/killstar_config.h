// The tables of the kill-star boss: its two daily moments, its levels, the cost of a challenge, the rewards by rank
// and the rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

// Row 1 is the night window, in which an event may set a boss off; row 2 the daily appearance and its notice.
struct KillstarConfRow {
    static constexpr auto table = "killstar_conf";

    int id = 0;
    std::string showTime;  // Times of day, "hh:mm:ss".
    std::string endTime;
    std::vector<GoodsId> impDrops;
    std::string comnoticeTime;
    std::string comshowTime;

    void read(RowReader& r) {
        r("id", id);
        r.optional("showTime", showTime);
        r.optional("endTime", endTime);
        r("impDrops", impDrops);
        r.optional("comnoticeTime", comnoticeTime);
        r.optional("comshowTime", comshowTime);
    }
};

struct KillstarLevelRow {
    static constexpr auto table = "killstar_level_conf";

    int id = 0;
    std::string name;
    int quality = 1;
    std::optional<int> effectBossID;
    int monsterGroup = 0;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r.optional("quality", quality);
        r("effectBossID", effectBossID);
        r("monsterGroup", monsterGroup);
    }
};

struct KillstarCostRow {
    static constexpr auto table = "killstar_challenge_cost";

    int id = 0;
    GoodsId itemId;
    std::vector<std::vector<Amount>> numCost;  // Steps of [challenges below, count], the bounds rising.

    void read(RowReader& r) {
        r("id", id);
        r("itemId", itemId);
        r("numCost", numCost);
    }
};

// A range of places, both held, and what it pays.
struct KillstarRankRewardRow {
    static constexpr auto table = "killstar_rank_reward";

    int id = 0;
    std::vector<std::int64_t> rankRange;
    GoodsAmounts rewardItem;

    void read(RowReader& r) {
        r("id", id);
        r("rankRange", rankRange);
        r("rewardItem", rewardItem);
    }
    bool holds(std::int64_t rank) const {
        return rankRange.size() >= 2 && rankRange[0] <= rank && rank <= rankRange[1];
    }
};

struct KillstarGuildRewardRow : KillstarRankRewardRow {
    static constexpr auto table = "killstar_guild_reward";
};

struct KillstarOpenRow {
    static constexpr auto table = "killstar_open_conf";

    int id = 0;
    std::string textId;  // Markup of the table's own.

    void read(RowReader& r) {
        r("id", id);
        r("textId", textId);
    }
};

}  // namespace cloudstep
