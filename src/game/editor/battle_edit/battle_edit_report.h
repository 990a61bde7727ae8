// Turns one skill show into a battle report that plays it at once: one team a side, one round in which the show's
// caster casts it on fixed targets and walks back, so that a new show can be watched without a server.
#pragma once

#include <vector>

#include "game/battle/report/battle_report.h"
#include "game/battle/skill/skill_const.h"

namespace cloudstep::battle_edit {

// Which models stand on each side, the caster first; at most six a side.
struct FightInfo {
    int skillShowId = 0;
    SKILL_SHOW_TYPE skillShowType = SKILL_SHOW_TYPE::NORMAL;
    SKILL_TRAGET_TYPE skillTargetType = SKILL_TRAGET_TYPE::SINGLE;
    std::vector<int> attackerModels;
    std::vector<int> defenderModels;
};

struct SkillReport {
    BattleReport report;
    UnitId mainAttackerId;
};

class ReportMaker {
public:
    // With `chgSide` the caster fights from the defending side.
    SkillReport makeReport(const FightInfo& info, bool chgSide = false);
};

// The damage of one segment when `total` is cut into the skill's segments; a skill without segments has one.
std::int64_t segmentDamage(std::int64_t total, int damageSeg);

}  // namespace cloudstep::battle_edit
