// The mercenary hall's tables: the disciples it takes with their building and own manor skill, the manor skills, and
// the colour of each hall task.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct MercenaryConfRow {
    static constexpr auto table = "mercenary_conf";

    GoodsId discipleId;
    int speciality = 0;
    std::int64_t manorSkill = 0;
    // Orders the disciples the player does not own.
    std::optional<int> quality;

    void read(RowReader& r) {
        r("discipleId", discipleId);
        r("speciality", speciality);
        r("manorSkill", manorSkill);
        r("quality", quality);
    }
};

struct MercenarySkillRow {
    static constexpr auto table = "mercenary_skill";

    std::int64_t id = 0;
    std::string name;
    int level = 1;
    int quality = 1;
    int type = 0;
    std::int64_t param1 = 0;  // The bonus, in hundredths of a percent.
    std::string desc;         // One "%s", which takes the bonus.
    int icon = 0;
    int speciality = 0;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("level", level);
        r.optional("quality", quality);
        r("type", type);
        r("param1", param1);
        r("desc", desc);
        r.optional("icon", icon);
        r("speciality", speciality);
    }
};

struct MercenaryTaskRow {
    static constexpr auto table = "mercenary_task";

    std::int64_t id = 0;
    int quality = 1;

    void read(RowReader& r) {
        r("id", id);
        r.optional("quality", quality);
    }
};

}  // namespace cloudstep
