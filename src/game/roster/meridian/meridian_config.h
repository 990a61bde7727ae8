// The tables of the meridians: one chain of acupoint nodes through forty meridians in five levels, and the skills.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct MeridianNodeRow {
    static constexpr auto table = "meridian_node_conf";

    int id = 0;
    std::optional<int> nextNode;  // None on the last node of all.
    int meridian = 0;
    GoodsAmount consume;  // The xiuwei it costs.
    Amount soul = 0;      // Of the disciple's soul goods.
    std::vector<AttrPair> addAttrs;
    std::string acupoint;
    int needLevel = 0;  // Of the role.

    void read(RowReader& r) {
        r("nodeId", id);
        r("nextNode", nextNode);
        r("meridian", meridian);
        r("consume", consume);
        r.optional("soul", soul);
        r("addAttrs", addAttrs);
        r("acupoint", acupoint);
        r.optional("needLevel", needLevel);
    }
};

struct MeridianRow {
    static constexpr auto table = "meridian_conf";

    int id = 0;
    std::string name;
    int level = 0;
    std::vector<int> nodes;                // In chain order; the last ends the meridian.
    std::vector<AttrPair> unlockAddAttrs;  // The first is gained once the meridian is complete.
    std::optional<int> unlockSkill;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("level", level);
        r("nodes", nodes);
        r("unlockAddAttrs", unlockAddAttrs);
        r("unlockSkill", unlockSkill);
    }
};

struct MeridianLevelRow {
    static constexpr auto table = "meridian_LV";

    int id = 0;
    std::string name;
    std::vector<int> nodes;  // Its meridians in order.

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("nodes", nodes);
    }
};

struct MeridianSkillRow {
    static constexpr auto table = "meridian_skill";

    int id = 0;
    std::string name;
    std::string desc;  // Markup.
    int level = 0;     // The layer shown.
    std::optional<int> nextId;
    GoodsAmount consume;  // Paid to reach this layer from the one before.

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("desc", desc);
        r("level", level);
        r("nextId", nextId);
        r("consume", consume);
    }
};

}  // namespace cloudstep
