// The arena's tables: the rewards by rank band, the cards shown beside the one won, the talk of the ladder and the
// reward targets behind the prestige button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct RankRewardRow {
    static constexpr auto table = "ranked_rank_reward";

    std::vector<std::int64_t> rankRange;  // From and to; a band without an end holds every rank from its start.
    GoodsAmounts rankReward;
    std::optional<int> fontSize;

    void read(RowReader& r) {
        r("rankRange", rankRange);
        r("rankReward", rankReward);
        r("fontSize", fontSize);
    }

    std::int64_t from() const { return rankRange.empty() ? 0 : rankRange.front(); }
    std::optional<std::int64_t> to() const {
        if (rankRange.size() < 2) return std::nullopt;
        return rankRange[1];
    }
};

struct RankDrawRow {
    static constexpr auto table = "ranked_draw_reward";

    int id = 0;  // The role level.
    int dropShow1 = 0;
    int dropShow2 = 0;

    void read(RowReader& r) {
        r("id", id);
        r("dropShow1", dropShow1);
        r("dropShow2", dropShow2);
    }
};

struct RankTalkRow {
    static constexpr auto table = "ranked_talk_conf";

    std::string desc;

    void read(RowReader& r) { r("desc", desc); }
};

struct RewardAimRow {
    static constexpr auto table = "reward_aim_conf";

    int id = 0;
    int functionId = 0;  // Orders the targets.
    std::string viewName;
    int showParam1 = 0;
    int openType = 0;
    std::string name;
    std::string des;
    std::string icon;

    void read(RowReader& r) {
        r("id", id);
        r.optional("functionId", functionId);
        r("viewName", viewName);
        r.optional("showParam1", showParam1);
        r.optional("openType", openType);
        r.optional("name", name);
        r.optional("des", des);
        r.optional("icon", icon);
    }
};

}  // namespace cloudstep
