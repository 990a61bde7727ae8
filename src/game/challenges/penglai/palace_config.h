// The palace's tables: its boss by role level, and the rewards of the share of the boss's health taken.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// The boss that a role of the row's level meets.
struct QinglongRow {
    static constexpr auto table = "qinglong_config";

    int id = 0;  // The role level.
    int monsterGroupId = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("monsterGroupId", monsterGroupId);
    }
};

struct QinglongHurtRewardRow {
    static constexpr auto table = "qinglong_hurt_reward";

    int id = 0;
    std::int64_t hurtProportion = 0;                    // The boss's health taken, in ten-thousandths.
    std::vector<std::vector<std::int64_t>> hurtReward;  // Steps of [highest role level, goods id, count].

    void read(RowReader& r) {
        r("id", id);
        r("hurtProportion", hurtProportion);
        r("hurtReward", hurtReward);
    }
};

// How a monster of a group's show id looks outside battle.
struct MonsterShowRow {
    static constexpr auto table = "monster_conf_1";

    int id = 0;
    int model = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("model", model);
    }
};

}  // namespace cloudstep
