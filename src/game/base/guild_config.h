// The alliance's levels, which the ranking board and the alliance itself read, and its donations, which the
// resource recovery buys back.
#pragma once

#include <optional>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct GuildLevelRow {
    static constexpr auto table = "guild_level_conf";

    int id = 0;                           // The level.
    std::int64_t memberMax = 0;           // of one hall
    std::optional<std::int64_t> needExp;  // to the next level; absent at the top

    void read(RowReader& r) {
        r("id", id);
        r("memberMax", memberMax);
        r("needExp", needExp);
    }
};

// The n-th donation of a day: its yuanbao and what it gives.
struct GuildContributeRow {
    static constexpr auto table = "guild_contribute_conf";

    int id = 0;  // The donation's ordinal in the day.
    Amount costNum = 0;
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("costNum", costNum);
        r("reward", reward);
    }
};

// The member cap of an alliance of that level: four times its row's `memberMax`, none without a row.
inline std::int64_t getSumMember(std::int64_t level) {
    const GuildLevelRow* row = config<GuildLevelRow>().find(static_cast<int>(level));
    return row ? 4 * row->memberMax : 0;
}

}  // namespace cloudstep
