// One use of a skill: who takes part, and the damage that is still to be handed out to each target.
#pragma once

#include "game/battle/report/battle_report.h"

namespace cloudstep {

class BattleStage;
class Unit;

struct SkillPlayers {
    Unit* user = nullptr;
    std::vector<Unit*> assistants;
    std::vector<Unit*> allAttackers;  // The user first.
    std::vector<Unit*> allTargets;    // The main target first.
};

class Skill {
public:
    struct Hit {
        const DamageSegment* segment = nullptr;  // Null when the target has none.
        bool isLastKill = false;                 // The target's final segment in the battle's final skill.
    };

    // Throws for a unit that is not in the battle.
    Skill(BattleStage& stage, const UseSkill& use, int skillId, int skillShowId);

    int getSkillId() const { return _skillId; }
    const SkillPlayers& getPlayers() const { return _players; }

    // These two throw for a unit that the damage record lacks.
    Hit getNextSegDamage(UnitId uid);
    std::int64_t getAllDamage(UnitId uid) const { return damageOf(uid).totalDamage; }
    bool isTargetDead(UnitId uid) const;
    // Shows the target's next segment, and tells whether that was the last kill.
    bool showNextHurt(Unit& target);

    // Where a combined skill puts the unit down afterwards.
    void setHetiEndPos(const Unit& unit);
    std::optional<Vec2> getHetiEndPos(const Unit& unit) const;

    // A unit that has died in this use is passed over by its later results.
    void setIgnoreActionTarget(const Unit& unit) { _ignored.push_back(&unit); }
    bool isIgnored(const Unit& unit) const;

private:
    const TargetDamage* findDamage(UnitId uid) const;
    const TargetDamage& damageOf(UnitId uid) const;

    const UseSkill& _use;
    int _skillId;
    int _skillShowId;
    SkillPlayers _players;
    std::map<UnitId, size_t> _segmentsShown;
    std::map<UnitId, Vec2> _hetiEndPos;
    std::vector<const Unit*> _ignored;
};

}  // namespace cloudstep
