// The tables of the alliance's boss campaign: its daily hours, chapters, stages and their monsters, the buffs, the
// shop, the hatred levels and the rewards of the damage ranking.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild/guild_config.h"
#include "runtime/config.h"

namespace cloudstep {

// The general row, -1: the daily hours, "hh:mm" or "hh:mm:ss", and the play counter of the challenges.
struct DzzgTimeRow {
    static constexpr auto table = "dzzg_time_set";

    int id = 0;
    std::string openTime;
    std::string closeTime;
    int timesId = 0;

    void read(RowReader& r) {
        r("id", id);
        r("openTime", openTime);
        r("closeTime", closeTime);
        r("timesId", timesId);
    }
};

struct DzzgChapterRow {
    static constexpr auto table = "dzzg_chapter_drop";

    int id = 0;
    int idx = 1;  // shown as a Chinese numeral
    std::string chapterName;

    void read(RowReader& r) {
        r("id", id);
        r("idx", idx);
        r("chapterName", chapterName);
    }
};

// Keyed by the drop technology's level + 1: what may drop on server days 1 to 7, and from day 8 on.
struct DzzgDropShowRow : DayShowRow {
    static constexpr auto table = "dzzg_chapter_drop_show";
};

struct DzzgLevelRow {
    static constexpr auto table = "dzzg_level_conf";

    int id = 0;
    std::string levelName;
    std::string stagedesc;
    std::string Biographies;
    std::vector<std::int64_t> playerContribution;  // its second element: a member's contribution per challenge
    std::vector<float> levelPos;                   // x and y on the chapter map
    int icon = 0;                                  // the stage's figure

    void read(RowReader& r) {
        r("id", id);
        r("levelName", levelName);
        r.optional("stagedesc", stagedesc);
        r.optional("Biographies", Biographies);
        r.optional("playerContribution", playerContribution);
        r("levelPos", levelPos);
        r.optional("icon", icon);
    }
};

// Rows in file order; a stage has several.
struct DzzgMonsterRow {
    static constexpr auto table = "dzzg_monster";

    int monsterID = 0;     // the stage
    int monsterGroup = 0;  // the monster, `mid`; also its monster_group
    std::string monsterName;
    int monsterIcon = 0;
    int quality = 1;
    std::vector<std::int64_t> alliancefunds;  // goods id and amount
    std::vector<std::int64_t> allianceExp;
    std::vector<int> showbuff;

    void read(RowReader& r) {
        r("monsterID", monsterID);
        r("monsterGroup", monsterGroup);
        r.optional("monsterName", monsterName);
        r.optional("monsterIcon", monsterIcon);
        r.optional("quality", quality);
        r.optional("alliancefunds", alliancefunds);
        r.optional("allianceExp", allianceExp);
        r.optional("showbuff", showbuff);
    }
};

struct DzzgBuffRow {
    static constexpr auto table = "dzzg_out_buff";

    int id = 0;
    std::string icon;
    std::string desc;
    std::optional<int> type;
    std::vector<std::int64_t> attribute;  // its second element is the value
    int showtype = 0;                     // 1: ten-thousandths shown as a percentage; 2: a plain value

    void read(RowReader& r) {
        r("id", id);
        r("icon", icon);
        r("desc", desc);
        r("type", type);
        r.optional("attribute", attribute);
        r.optional("showtype", showtype);
    }
};

struct DzzgConditionRow {
    static constexpr auto table = "dzzg_buff_condition";

    int id = 0;
    int condition = 0;  // 1: holds once every monster of `para` is beaten
    std::vector<std::vector<int>> para;
    std::vector<int> buffID;

    void read(RowReader& r) {
        r("id", id);
        r("condition", condition);
        r.optional("para", para);
        r.optional("buffID", buffID);
    }
};

struct DzzgShopRow {
    static constexpr auto table = "dzzg_shop";

    int id = 0;
    std::string icon;
    std::string title;
    std::string desc;
    std::vector<std::vector<std::int64_t>> resourceNum;  // tiers of [threshold, cost in activity]

    void read(RowReader& r) {
        r("id", id);
        r("icon", icon);
        r("title", title);
        r("desc", desc);
        r("resourceNum", resourceNum);
    }
};

// Rows in file order.
struct DzzgHateRow {
    static constexpr auto table = "dzzg_hate_set";

    std::int64_t needhatredValue = 0;
    std::string name;
    std::string desc;

    void read(RowReader& r) {
        r("needhatredValue", needhatredValue);
        r("name", name);
        r("desc", desc);
    }
};

// Rows in file order.
struct DzzgHurtOrderRow {
    static constexpr auto table = "dzzg_hurt_order";

    std::vector<int> rankRange;  // first and last rank
    GoodsAmounts rankReward;

    void read(RowReader& r) {
        r("rankRange", rankRange);
        r("rankReward", rankReward);
    }
};

}  // namespace cloudstep
