/*
 * Resolves the unit ids of a skill use into units once, then hands out each target's damage
 * segment by segment and keeps what the use has learned about its units: where to set them down
 * and whom to leave out. It holds a reference to the UseSkill, which must outlive it.
 */
#include "game/battle/skill/skill.h"

#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"
#include "runtime/log.h"

namespace cloudstep {

Skill::Skill(BattleStage& stage, const UseSkill& use, int skillId, int skillShowId)
    : _use(use), _skillId(skillId), _skillShowId(skillShowId) {
    _players.user = &stage.getUnit(use.user);
    for (const UnitId uid : use.assistants) _players.assistants.push_back(&stage.getUnit(uid));
    _players.allAttackers = _players.assistants;
    _players.allAttackers.insert(_players.allAttackers.begin(), _players.user);
    // A use may lack a main target; then the first of the others leads the list.
    if (use.mainTarget) _players.allTargets.push_back(&stage.getUnit(*use.mainTarget));
    for (const UnitId uid : use.otherTargets) _players.allTargets.push_back(&stage.getUnit(uid));
}

// With two segments, calls one and two return them in order, the second being the last kill if the
// use is marked so. A third call logs the mismatch and repeats the first segment, never as a last
// kill.
Skill::Hit Skill::getNextSegDamage(UnitId uid) {
    const std::vector<DamageSegment>& segments = damageOf(uid).segs;
    size_t& shown = _segmentsShown[uid];
    if (shown < segments.size()) {
        ++shown;
        return {&segments[shown - 1], _use.lastKill && shown == segments.size()};
    }
    log4skill.error("战报和技能表现伤害阶段数量不匹配 uid:{} skill:{} skillShowId:{} idx:{} segs:{}", uid, _skillId,
                    _skillShowId, shown + 1, segments.size());
    return {segments.empty() ? nullptr : &segments.front(), false};
}

// A unit without a damage record counts as alive.
bool Skill::isTargetDead(UnitId uid) const {
    const TargetDamage* damage = findDamage(uid);
    return damage && damage->dead;
}

// Uses up one segment per call, even if the result is not looked at.
bool Skill::showNextHurt(Unit& target) {
    const Hit hit = getNextSegDamage(target.getUId());
    if (hit.segment) target.showHurt(*hit.segment);
    return hit.isLastKill;
}

void Skill::setHetiEndPos(const Unit& unit) {
    _hetiEndPos[unit.getUId()] = unit.getPosition();
}

std::optional<Vec2> Skill::getHetiEndPos(const Unit& unit) const {
    const auto found = _hetiEndPos.find(unit.getUId());
    return found != _hetiEndPos.end() ? std::optional(found->second) : std::nullopt;
}

bool Skill::isIgnored(const Unit& unit) const {
    return std::find(_ignored.begin(), _ignored.end(), &unit) != _ignored.end();
}

const TargetDamage* Skill::findDamage(UnitId uid) const {
    for (const TargetDamage& target : _use.mid.targets) {
        if (target.uid == uid) return &target;
    }
    return nullptr;
}

const TargetDamage& Skill::damageOf(UnitId uid) const {
    const TargetDamage* damage = findDamage(uid);
    if (!damage) fail("[目标伤害数据丢失 uid:]{}", uid);
    return *damage;
}

}  // namespace cloudstep
