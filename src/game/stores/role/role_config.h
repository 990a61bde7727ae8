// The tables of the role's levels, names, heads and titles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct ExpRow {
    static constexpr auto table = "exp_conf";

    int id = 0;
    Amount needExp = 0;  // To pass this level; 0 at the top.
    Amount maxVitality = 0;
    Amount maxEnergy = 0;
    Amount grantVitality = 0;  // Given on reaching this level.
    Amount grantEnergy = 0;

    void read(RowReader& r) {
        r("lv", id);
        r.optional("needExp", needExp);
        r("maxVitality", maxVitality);
        r("maxEnergy", maxEnergy);
        r.optional("grantVitality", grantVitality);
        r.optional("grantEnergy", grantEnergy);
    }
};

struct ResRecoverRow {
    static constexpr auto table = "res_interval_recover";

    GoodsId id;
    int intervalTime = 0;  // Minutes.
    Amount count = 0;

    void read(RowReader& r) {
        r("goodsId", id);
        r("intervalTime", intervalTime);
        r("count", count);
    }
};

struct RoleLevelRow {
    static constexpr auto table = "roleLv_info";

    int id = 0;
    int chatCd = 0;  // Seconds.

    void read(RowReader& r) {
        r("lv", id);
        r("chatCd", chatCd);
    }
};

// A god name, the leader's rank from 0 (none) up; a row holds what promoting from that rank needs.
struct GodNameRow {
    static constexpr auto table = "god_name_conf";

    int id = 0;
    std::string name;
    int icon = 0;
    std::vector<AttrPair> addAttrs;
    std::optional<std::int64_t> againstStre;
    std::optional<Amount> needFightPt;
    GoodsAmounts Consume;
    GoodsAmounts resConsume;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r.optional("icon", icon);
        r("addAttrs", addAttrs);
        r("againstStre", againstStre);
        r("needFightPt", needFightPt);
        r("Consume", Consume);
        r("resConsume", resConsume);
    }
};

// The row of that god-name level, or null: what every window that shows a player's god name reads.
inline const GodNameRow* getGodNameConfById(std::int64_t godNameLv) {
    return config<GodNameRow>().find(godNameLv);
}

struct ChangeNameRow {
    static constexpr auto table = "change_name_consume";

    int id = 0;
    std::vector<int> countRange;  // The first rename that it prices and, unless it prices all later ones, the last.
    GoodsAmount consume;
    std::optional<GoodsAmount> consume2;  // Of row 1: the price of an alliance's rename.

    void read(RowReader& r) {
        r("id", id);
        r("countRange", countRange);
        r("consume", consume);
        r("consume2", consume2);
    }
};

enum class HeadPartType { icon = 1, frame = 2 };

// A head icon or frame. The first of the last three columns that a frame has unlocks it.
struct HeadIconRow {
    static constexpr auto table = "icon_config";

    int id = 0;
    HeadPartType type{};
    std::string name;
    int icon = 0;
    std::optional<int> vipLv;
    std::optional<int> roleLv;
    std::optional<int> extraData;  // A task that must be complete.

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("name", name);
        r("icon", icon);
        r("vipLv", vipLv);
        r("roleLv", roleLv);
        r("extraData", extraData);
    }
};

struct TitleRow {
    static constexpr auto table = "title_config";

    int id = 0;
    std::string name;
    std::optional<std::string> desc;  // Only titles that have one can be worn.
    int icon = 0;
    int showIcon = 0;
    std::optional<std::int64_t> deadline;  // For how many seconds it is kept.
    std::optional<int> sort;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("desc", desc);
        r("icon", icon);
        r("showIcon", showIcon);
        r("deadline", deadline);
        r("sort", sort);
    }
};

struct TitleLevelsRow {
    static constexpr auto table = "title_config_map";

    int id = 0;
    std::vector<int> attrIds;  // Rows of title_attr, from level 1.

    void read(RowReader& r) {
        r("id", id);
        r("attrIds", attrIds);
    }
};

// One level of a title. The row of task_condition_conf with the same id says how it is earned.
struct TitleAttrRow {
    static constexpr auto table = "title_attr";

    int id = 0;
    int quality = 0;
    int priorityAttrs = 0;
    std::vector<AttrPair> addAttrs;
    std::optional<std::pair<int, int>> addTitlePriority;  // Another title, and the ten-thousandths added to it.
    std::string conditionDesc;                            // Holds the marker "{N}".
    std::optional<int> nextLv;

    void read(RowReader& r) {
        r("id", id);
        r("quality", quality);
        r.optional("priorityAttrs", priorityAttrs);
        r("addAttrs", addAttrs);
        r("addTitlePriority", addTitlePriority);
        r("conditionDesc", conditionDesc);
        r("nextLv", nextLv);
    }
};

}  // namespace cloudstep
