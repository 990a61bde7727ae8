/*
 * Keeps one Combatant for each enlisted fighter and turns blows, chi changes and substitutions
 * into report actions while applying them to that state. A fighter must be enlisted before another
 * call names its uid. strike works through land and hurt and takes effect at once, so calls must
 * be made in the order in which the report shows them. finalLayout reads the same state and
 * belongs after the last blow.
 */
#include "reportmaker/ledger.h"

#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "game/battle/report/local_report.h"
#include "platform/fault.h"

namespace cloudstep::reportmaker {
namespace {

constexpr int kLedgerHpAttr = 103;
constexpr int kLedgerHpMaxAttr = 104;
constexpr int kLedgerChiAttr = 106;
constexpr int kPlainAttack = 101;

std::vector<MemberAttr> attributesOf(const Combatant& unit) {
    return {{kLedgerHpAttr, unit.hp}, {kLedgerHpMaxAttr, unit.hpmax}, {kLedgerChiAttr, unit.chi}};
}

std::vector<int> configuredSkills(const Fighter& fighter) {
    if (fighter.type == UNIT_CONF_TYPE::MONSTER) {
        const MonsterRow& row = config<MonsterRow>().at(fighter.confId);
        return {row.normalSkill, row.spiritSkill, row.combinationSkill};
    }
    const bool isRobot = fighter.type == UNIT_CONF_TYPE::ROBOT;
    const GoodsId id = isRobot ? config<RobotDiscipleRow>().at(fighter.confId).discipleId : GoodsId(fighter.confId);
    const GoodsRow& goods = config<GoodsRow>().at(id);
    // A quality of 0 falls back to that of the goods row. Qualities count from one and attrIds
    // from zero, so quality 3 reads attrIds[2].
    const int quality = fighter.quality != 0 ? fighter.quality : goods.quality;
    const DiscipleAttrRow& row = config<DiscipleAttrRow>().at(goods.attrIds.at(static_cast<size_t>(quality - 1)));
    return {row.normalSkill, row.spiritSkill, row.combinationSkill};
}

}  // namespace

// Skills set on the fighter replace the configured ones as a whole. The resize lets callers index
// all three slots: {101, 203} becomes {101, 203, 0}. A missing normal skill becomes 101; the other
// two may stay 0.
std::vector<int> skillsOf(const Fighter& fighter) {
    std::vector<int> skills = fighter.skills.empty() ? configuredSkills(fighter) : fighter.skills;
    skills.resize(3);
    if (skills[0] == 0) skills[0] = kPlainAttack;
    return skills;
}

BattleMember Ledger::enlist(const Fighter& fighter, Side side, UnitId uid, int chi) {
    const std::int64_t hp = std::max<std::int64_t>(fighter.hp, 1);
    Combatant unit{
        .side = side, .attack = fighter.attack, .defence = fighter.defence, .hp = hp, .hpmax = hp, .chi = chi};
    // The member is filled in second because attributesOf reads the hp and chi set above. A row of
    // 0 becomes 1.
    unit.member = {.uid = uid,
                   .type = fighter.type,
                   .confId = fighter.confId,
                   .posId = {std::max(fighter.row, 1), 2},
                   .quality = fighter.quality,
                   .level = fighter.level,
                   .skills = skillsOf(fighter),
                   .xinFa = fighter.xinFa,
                   .attributes = attributesOf(unit)};
    // The caller gets a copy, so what it changes for the report does not reach the ledger.
    return _combatants.emplace_back(std::move(unit)).member;
}

BattleMember Ledger::enlistAid(const Fighter& fighter, Side side, UnitId uid, int chi) {
    BattleMember member = enlist(fighter, side, uid, chi);
    _combatants.back().isAid = true;
    return member;
}

Combatant& Ledger::operator[](UnitId uid) {
    for (Combatant& unit : _combatants) {
        if (unit.uid() == uid) return unit;
    }
    fail("no fighter {}", uid);
}

UseSkill Ledger::strike(UnitId user, int skillId, const std::vector<Blow>& blows, std::vector<UnitId> assistants) {
    const SkillRow& skill = config<SkillRow>().at(skillId);
    const auto count = static_cast<size_t>(std::max(skill.damageSeg, 1));
    // Ratios count only if there is one for each segment; otherwise the shares are equal, 0.25
    // each for four segments.
    const auto ratios = skill.segRatio.size() == count ? skill.segRatio : std::vector(count, 1.0 / count);
    UseSkill use{.user = user, .skillId = skillId, .assistants = std::move(assistants)};
    use.mid.seg = static_cast<int>(count);
    for (const Blow& blow : blows) {
        use.mid.targets.push_back(land(blow, ratios));
        const TargetDamage& target = use.mid.targets.back();
        // Losses are negative in the target's total, so the sign is turned, and a heal adds 0
        // instead of lowering the sum.
        use.mid.totalDamage += std::max<std::int64_t>(-target.totalDamage, 0);
        if (target.dead) use.after.push_back({RoleDead{blow.target}});
        if (use.mainTarget) {
            use.otherTargets.push_back(blow.target);
        } else {
            use.mainTarget = blow.target;
        }
    }
    use.after.push_back({MovePos{user, (*this)[user].member.posId}});
    return use;
}

TargetDamage Ledger::land(const Blow& blow, const std::vector<double>& ratios) {
    const Combatant& unit = (*this)[blow.target];
    const bool misses = blow.type == HURT_TYPE::SAN_BI || blow.type == HURT_TYPE::WU_DI;
    // Cut to what there is, so that a target falls at the last segment and no earlier.
    const std::int64_t damage = misses ? 0 : std::min(blow.damage, unit.hp + unit.shield);
    TargetDamage target{.uid = blow.target};
    // With 50 hp and a shield of 20, a blow of 100 is cut to 70. Split evenly in two, the first 35
    // takes the shield and 15 hp, the second the last 35 hp.
    for (const std::int64_t share : splitDamage(damage, ratios)) {
        const BuffChange change = hurt(blow.target, share);
        target.segs.push_back({blow.type, change.hp, change.shield});
        target.totalDamage += change.hp;
    }
    target.dead = !unit.isAlive();
    return target;
}

BuffChange Ledger::hurt(UnitId uid, std::int64_t damage) {
    Combatant& unit = (*this)[uid];
    const std::int64_t absorbed = std::clamp<std::int64_t>(damage, 0, unit.shield);
    // The lower bound stops a heal at hpmax: at 80 of 100 hp, a damage of -50 is clamped to -20
    // and the change returned is +20.
    const std::int64_t lost = std::clamp(damage - absorbed, unit.hp - unit.hpmax, unit.hp);
    unit.shield -= absorbed;
    unit.hp -= lost;
    return {.hp = -lost, .shield = -absorbed};
}

ZhenQiChg Ledger::alterChi(UnitId uid, int change) {
    int& chi = (*this)[uid].chi;
    // The change reported is the one that took place: 3 chi plus 2 stops at 4 and gives 1.
    const int before = std::exchange(chi, std::clamp(chi + change, 0, kFullChi));
    return {.uid = uid, .num = chi - before};
}

TiBuUp Ledger::bringOnAid(UnitId uid, PosId slot) {
    Combatant& unit = (*this)[uid];
    unit.isAid = false;
    unit.member.posId = slot;
    return {.teamId = unit.side, .types = TiBuUp::kAid, .data = {{.uid = uid, .posId = slot}}};
}

BattleEnd Ledger::finalLayout(int roundCount) const {
    BattleEnd layout{.roundCount = roundCount};
    for (const Combatant& unit : _combatants) {
        // An aid is left out until bringOnAid clears its flag. The fighter it replaced stays in
        // the layout as dead.
        if (unit.isAid) continue;
        SideEnd& side = unit.side == Side::Attacker ? layout.attacker : layout.defender;
        side.members.push_back(
            {.uid = unit.uid(), .posId = unit.member.posId, .attributes = attributesOf(unit), .dead = !unit.isAlive()});
    }
    return layout;
}

}  // namespace cloudstep::reportmaker
