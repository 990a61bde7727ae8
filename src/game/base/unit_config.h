// The tables of skills, and of the fighters that are not disciples.
#pragma once

#include <string>
#include <vector>

#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

// A skill as configured: its texts, its power, and how its damage is split and presented. The
// lists may be empty, so code that takes a first element must check for one.
struct SkillRow {
    static constexpr auto table = "skill";

    int id = 0;
    std::string name;
    std::string rangeDesc;
    std::string des;
    int power = 0;
    std::vector<int> buffDescId;
    int combineType = 0;
    int skillShowId = 0;
    int damageSeg = 0;
    // A column of its own beside damageSeg, and read() does not compare the two, so an index by
    // segment has to stay below this list's size.
    std::vector<double> segRatio;  // Each segment's share of the damage.
    int showEvent = 0;             // The image of its title.
    int sound = 0;
    double soundDelay = 0;

    void read(RowReader& r) {
        // The key column is skillId here, unlike the plain id of the other tables in this header.
        r("skillId", id);
        r.optional("name", name);
        r.optional("rangeDesc", rangeDesc);
        r.optional("des", des);
        r.optional("power", power);
        r("buffDescId", buffDescId);
        r.optional("combineType", combineType);
        r.optional("skillShowId", skillShowId);
        r.optional("damageSeg", damageSeg);
        r("segRatio", segRatio);
        r.optional("showEvent", showEvent);
        r.optional("sound", sound);
        r.optional("soundDelay", soundDelay);
    }
};

struct BuffDescRow {
    static constexpr auto table = "buff_desc_conf";

    int id = 0;
    std::string desc;

    void read(RowReader& r) {
        r("id", id);
        r("desc", desc);
    }
};

// A fighter described by its own row instead of a disciple's, with its skills given as separate
// ids that default to 0.
struct MonsterRow {
    static constexpr auto table = "monster_conf";

    int id = 0;
    std::string name;
    int quality = 0;
    int model = 0;
    GoodsId discipleId;
    int normalSkill = 0;
    int spiritSkill = 0;
    int combinationSkill = 0;
    bool isShowSingleSkill = false;  // Its zhenqi skill has a pre-show.

    void read(RowReader& r) {
        r("id", id);
        // From here on the columns go through optional(), so the initializers above are the values
        // of a row that omits them.
        r.optional("name", name);
        r.optional("quality", quality);
        r.optional("model", model);
        r.optional("discipleId", discipleId);
        r.optional("normalSkill", normalSkill);
        r.optional("spiritSkill", spiritSkill);
        r.optional("combinationSkill", combinationSkill);
        r.optional("isShowSingleSkill", isShowSingleSkill);
    }
};

// A disciple in the lineup of a player that the server makes up.
struct RobotDiscipleRow {
    // The string has to match the table's name letter for letter, including the spelling discple.
    static constexpr auto table = "robot_discple_conf";

    int id = 0;
    GoodsId discipleId;
    int model = 0;
    int quality = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("discipleId", discipleId);
        r.optional("model", model);
        r.optional("quality", quality);
    }
};

}  // namespace cloudstep
