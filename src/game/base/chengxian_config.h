// The unique skills of the road to immortality, each of which gives the leader another figure.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

inline constexpr int kUniqueSkillLayers = 3;
inline constexpr int kLeaderQualities = 6;

struct UniqueSkillRow {
    static constexpr auto table = "dmwg_config";

    int id = 0;
    int roleType = 0;        // The sex that it is for.
    int order = 0;           // The same for the two sexes' forms of one skill; 0 for a skill that is not listed.
    bool isDefault = false;  // The one in use while the leader has chosen none.
    int model = 0;
    int layerEffect = 0;  // The figure on the main screen.
    std::string skillName;
    std::string simpleDesc;                                         // Also the range of its spirit skill.
    std::array<std::string, kUniqueSkillLayers> skillDesc;          // By layer, from 1.
    std::array<std::string, kUniqueSkillLayers> skillCompleteDesc;  // By layer: the spirit skill in full.
    std::array<int, kLeaderQualities> spiritSkill{};                // By the leader's quality, from 1.
    int superSkillId = 0;                                           // The ultimate skill, the theurgy.
    std::string painting;
    int skillWord = 0;        // The image of its name.
    std::vector<int> skills;  // Its six spirit skills and its super skill, as far as it has them.

    void read(RowReader& r) {
        r("id", id);
        r("roleType", roleType);
        r.optional("order", order);
        int flag = 0;
        r.optional("isDefault", flag);
        isDefault = flag != 0;
        r("model", model);
        r.optional("layerEffect", layerEffect);
        r.optional("skillName", skillName);
        r.optional("simpleDesc", simpleDesc);
        for (int layer = 1; layer <= kUniqueSkillLayers; ++layer) {
            r.optional("skillDesc" + std::to_string(layer), skillDesc[layer - 1]);
            r.optional("skillCompleteDesc" + std::to_string(layer), skillCompleteDesc[layer - 1]);
        }
        for (int quality = 1; quality <= kLeaderQualities; ++quality) {
            const std::string column = "spiritSkill" + std::to_string(quality);
            if (!r.json().has(column)) continue;
            r(column, spiritSkill[quality - 1]);
            skills.push_back(spiritSkill[quality - 1]);
        }
        if (r.json().has("superSkillId")) {
            r("superSkillId", superSkillId);
            skills.push_back(superSkillId);
        }
        r.optional("painting", painting);
        r.optional("skillWord", skillWord);
    }
};

}  // namespace cloudstep
