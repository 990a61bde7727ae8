// The unique skills of the road to immortality, each of which gives the leader another figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct UniqueSkillRow {
    static constexpr auto table = "dmwg_config";

    int id = 0;
    int roleType = 0;  // The sex that it is for.
    int order = 0;     // The same for the two sexes' forms of one skill.
    int model = 0;
    int layerEffect = 0;      // The figure on the main screen.
    std::vector<int> skills;  // Its six spirit skills and its super skill, as far as it has them.

    void read(RowReader& r) {
        r("id", id);
        r("roleType", roleType);
        r("order", order);
        r("model", model);
        r.optional("layerEffect", layerEffect);
        for (const char* column : {"spiritSkill1", "spiritSkill2", "spiritSkill3", "spiritSkill4", "spiritSkill5",
                                   "spiritSkill6", "superSkillId"}) {
            if (r.json().has(column)) r(column, skills.emplace_back());
        }
    }
};

}  // namespace cloudstep
