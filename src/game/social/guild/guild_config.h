// The alliance's tables (its levels are in the base): the wait after a leave, what founding one asks, and its icons.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/guild_config.h"
#include "runtime/config.h"

namespace cloudstep {

// The goods that an alliance event shows for the server's day (serverDay()): a list for each of the first seven days,
// then one for every later day. The tables of such rows derive from it and name themselves.
struct DayShowRow {
    static constexpr int kDays = 7;

    int id = 0;
    std::vector<GoodsAmounts> byDay;  // days 1 to 7
    GoodsAmounts later;

    void read(RowReader& r) {
        r("id", id);
        byDay.resize(kDays);
        for (int day = 1; day <= kDays; ++day) r.optional("dropShow" + std::to_string(day), byDay[day - 1]);
        r.optional("dropShow", later);
    }

    const GoodsAmounts& onDay(std::int64_t day) const {
        return day > kDays ? later : byDay[static_cast<size_t>(std::max<std::int64_t>(day, 1) - 1)];
    }
};

// Read in row order: the first row whose range of leaves covers the count decides the wait.
struct GuildJoinRow {
    static constexpr auto table = "guild_join_conf";
    int id = 0;
    std::vector<std::int64_t> leaveCount;  // lowest, and optionally highest
    std::int64_t joinCD = 0;               // seconds; 0 is no wait

    void read(RowReader& r) {
        r("id", id);
        r("leaveCount", leaveCount);
        r("joinCD", joinCD);
    }
};

struct GuildCreateRow {
    static constexpr auto table = "guild_create_conf";
    int id = 0;
    int needLv = 0;
    int needVipLv = 0;
    GoodsAmounts needConsume;

    void read(RowReader& r) {
        r("id", id);
        r("needLv", needLv);
        r("needVipLv", needVipLv);
        r("needConsume", needConsume);
    }
};

struct GuildIconRow {
    static constexpr auto table = "guild_icon_conf";
    int id = 0;
    std::string icon;  // under res/csbimages/guild/

    void read(RowReader& r) {
        r("id", id);
        r("icon", icon);
    }
};

// A post or a hall that the position popups offer: 3 the vice chief, 4 to 7 the captains of halls 1 to 4, 8 to 11
// membership of halls 1 to 4.
struct GuildJobRow {
    static constexpr auto table = "guild_job_conf";
    int id = 0;
    std::string name;
    int pos = 0;
    std::optional<int> branch;
    std::optional<std::int64_t> limit;

    bool isCaptainPost() const { return pos >= 4 && pos <= 7; }
    bool isHall() const { return pos >= 8 && pos <= 11; }

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("pos", pos);
        r("branch", branch);
        r("limit", limit);
    }
};

// What each position is offered on other members and on itself.
// A technology at one level. The row of its next level is this row's id plus 1.
struct GuildTechnologyRow {
    static constexpr auto table = "guild_technology_conf";
    int id = 0;
    int type = 0;  // the kind, GuildConst::Technologr
    int level = 0;
    std::string name;
    std::string desc;  // markup of our own tables
    std::string icon;  // under res/csbimages/guild/
    std::int64_t needGuildLV = 0;
    std::optional<int> nextId;  // absent on the last level
    std::int64_t recNum = 0;    // the alliance funds the upgrade from this level costs
    std::optional<std::int64_t> param1;

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("level", level);
        r("name", name);
        r("desc", desc);
        r("icon", icon);
        r("needGuildLV", needGuildLV);
        r("nextId", nextId);
        r("recNum", recNum);
        r("param1", param1);
    }
};

struct GuildAuthRow {
    static constexpr auto table = "guild_auth_conf";
    int id = 0;  // the position
    std::vector<int> jobOther;
    std::vector<int> jobOwn;
    int salaryAdd = 0;     // the salary bonus of the position, in percent
    int LingfuSnatch = 0;  // the tokens a member of the position may loot

    void read(RowReader& r) {
        r("id", id);
        r("jobOther", jobOther);
        r("jobOwn", jobOwn);
        r.optional("salaryAdd", salaryAdd);
        r.optional("LingfuSnatch", LingfuSnatch);
    }
};

}  // namespace cloudstep
