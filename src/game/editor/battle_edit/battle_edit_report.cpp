/*
 * Builds a battle report for one skill show: two teams from model ids, and a single round that
 * casts the show and walks the units back. The segment count comes from the skill table and cuts
 * each target's damage into equal parts. The round refers to units by id, so the teams must exist
 * before it is built, and can change sides afterwards without touching it.
 */
#include "game/editor/battle_edit/battle_edit_report.h"

#include <array>

#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep::battle_edit {
namespace {

// The row for each place in a side's model list, so the first model stands in row 3 and the second
// in row 2.
constexpr std::array<int, 6> kSlotRows = {3, 2, 4, 1, 5, 6};
constexpr std::int64_t kHp = 1000;
constexpr std::int64_t kBattleEditReportHit = 100;
// More than kHp, so one such blow is enough to kill, while kBattleEditReportHit leaves 900 of
// 1000.
constexpr std::int64_t kKill = 1100;

// Every report of a run has unit ids of its own.
struct UnitIds {
    // Raised before use, so the first unit of a run gets id 11.
    int last = 10;
};

struct BattleEditReportSkill {
    int damageSeg = 1;
};

BattleEditReportSkill findSkill(int showId) {
    const auto isItsSkill = [showId](const SkillRow& row) { return row.skillShowId == showId; };
    if (const SkillRow* row = config<SkillRow>().findIf(isItsSkill)) return {.damageSeg = row->damageSeg};
    log4battle.debug("skill表没找到对应的配置: skillShowId={}", showId);
    // Falls back to the default of one segment, so a show with no skill row yet still plays.
    return {};
}

BattleMember member(int model, std::size_t place) {
    BattleMember unit{.uid = UnitId(++service<UnitIds>().last),
                      .modelId = std::to_string(model),
                      .posId = {.row = kSlotRows.at(place), .column = 2},
                      .attributes = {{103, kHp}, {104, kHp}, {106, 2}}};
    const auto isItsDisciple = [model](const GoodsRow& row) {
        return row.goodsType == GoodsType::DISCIPLE && row.model == model;
    };
    const auto isItsMonster = [model](const MonsterRow& row) { return row.model == model; };
    // A model in both tables counts as a disciple; one in neither keeps the default confId and
    // type and still joins the fight.
    if (const GoodsRow* disciple = config<GoodsRow>().findIf(isItsDisciple)) {
        unit.confId = static_cast<int>(disciple->id.value());
        unit.type = UNIT_CONF_TYPE::DISCIPLE;
    } else if (const MonsterRow* monster = config<MonsterRow>().findIf(isItsMonster)) {
        unit.confId = monster->id;
        unit.type = UNIT_CONF_TYPE::MONSTER;
    } else {
        log4battle.debug("弟子表或怪物表中没找到模型id:{}", model);
    }
    return unit;
}

BattleTeam team(const std::vector<int>& models) {
    BattleTeam side{.ultimateNum = 4, .ultimateNumMax = 10, .offensiveNum = 100};
    // Models past the sixth are left out, since kSlotRows has no row for them and its at() would
    // throw.
    for (std::size_t k = 0; k < models.size() && k < kSlotRows.size(); ++k)
        side.members.push_back(member(models[k], k));
    return side;
}

TargetDamage targetDamage(UnitId uid, std::int64_t total, bool dies, int seg) {
    TargetDamage target{.uid = uid, .totalDamage = -total, .dead = dies};
    // Damage is stored as negative hp: a total of 1100 in 4 segments gives four of -275.
    target.segs.assign(static_cast<std::size_t>(seg), DamageSegment{.hp = -segmentDamage(total, seg)});
    return target;
}

DamageRecord singleBlock(UnitId target, int seg) {
    return {.seg = seg,
            .totalDamage = kBattleEditReportHit,
            .targets = {targetDamage(target, kBattleEditReportHit, false, seg)}};
}

DamageRecord multipleBlock(const std::vector<BattleMember>& defenders, int seg) {
    DamageRecord block{.seg = seg, .totalDamage = kBattleEditReportHit * static_cast<std::int64_t>(defenders.size())};
    for (std::size_t k = 0; k < defenders.size(); ++k) {
        // Counted from one: the first, third and fifth defenders take the deadly blow and the
        // others survive.
        const bool odd = k % 2 == 0;
        block.targets.push_back(targetDamage(defenders[k].uid, odd ? kKill : kBattleEditReportHit, odd, seg));
    }
    return block;
}

ReportAction walkBack(const BattleMember& unit) {
    return {MovePos{.uid = unit.uid, .posId = unit.posId}};
}

// The targets of a combined or a leader's skill; the leader's spares the second and fifth defenders.
void aimAt(UseSkill& cast, const FightInfo& info, const std::vector<BattleMember>& defenders, int seg, bool leader) {
    if (info.skillTargetType == SKILL_TRAGET_TYPE::SINGLE) {
        cast.mainTarget = defenders.front().uid;
        cast.mid = singleBlock(defenders.front().uid, seg);
        return;
    }
    for (std::size_t k = 0; k < defenders.size(); ++k) {
        if (!leader || (k != 1 && k != 4)) cast.otherTargets.push_back(defenders[k].uid);
    }
    cast.mid = multipleBlock(defenders, seg);
}

ReportActions round(const FightInfo& info, const std::vector<BattleMember>& attackers,
                    const std::vector<BattleMember>& defenders, int seg) {
    const BattleMember& first = attackers.front();
    UseSkill cast{.user = first.uid, .skillShowId = info.skillShowId};
    if (info.skillShowType == SKILL_SHOW_TYPE::HETI) {
        if (attackers.size() > 1) cast.assistants.push_back(attackers[1].uid);
        aimAt(cast, info, defenders, seg, false);
        ReportActions actions{{cast}, walkBack(first)};
        if (attackers.size() > 1) actions.push_back(walkBack(attackers[1]));
        return actions;
    }
    if (info.skillShowType == SKILL_SHOW_TYPE::ZHANGMEN) {
        for (std::size_t k = 1; k < attackers.size(); ++k) cast.assistants.push_back(attackers[k].uid);
        aimAt(cast, info, defenders, seg, true);
        return {{cast}, walkBack(first)};
    }
    if (info.skillTargetType == SKILL_TRAGET_TYPE::SINGLE) {
        const BattleMember& target = defenders.front();
        cast.mainTarget = target.uid;
        cast.mid = singleBlock(target.uid, seg);
        // The target answers with the same show, so a single fight shows it from both sides.
        UseSkill back{.user = target.uid, .skillShowId = info.skillShowId, .mainTarget = first.uid};
        back.mid = singleBlock(first.uid, seg);
        return {{cast}, walkBack(first), {back}, walkBack(target)};
    }
    // The last defender is the main target and those before it are the others; a lone defender
    // leaves that list empty.
    cast.mainTarget = defenders.back().uid;
    for (std::size_t k = 0; k + 1 < defenders.size(); ++k) cast.otherTargets.push_back(defenders[k].uid);
    cast.mid = multipleBlock(defenders, seg);
    return {{cast}, walkBack(first)};
}

}  // namespace

std::int64_t segmentDamage(std::int64_t total, int damageSeg) {
    // Whole division drops the remainder, so 100 in 3 segments is 33 each; the floor of 1 keeps a
    // count of 0 from dividing by zero.
    return total / std::max(damageSeg, 1);
}

SkillReport ReportMaker::makeReport(const FightInfo& info, bool chgSide) {
    if (info.attackerModels.empty() || info.defenderModels.empty()) throw std::invalid_argument("a side has no model");
    // A skill row without segments, or with 0 or fewer, hits once.
    const int seg = std::max(findSkill(info.skillShowId).damageSeg, 1);
    BattleReport report{.battleType = BATTLE_TYPE::LEVEL_GAME, .battleResult = BATTLE_RESULT::DRAW};
    report.scenery.sceneId = 4001;
    BattleTeam attackers = team(info.attackerModels);
    BattleTeam defenders = team(info.defenderModels);
    // Read before the teams are moved into the report, which empties them.
    const UnitId caster = attackers.members.front().uid;
    report.teamRound.push_back(
        TeamRound{.roundData = {.rounds = {round(info, attackers.members, defenders.members, seg)}}});
    report.attacker.push_back(std::move(attackers));
    report.defender.push_back(std::move(defenders));
    // The round names units by id, so swapping the sides keeps who casts on whom.
    if (chgSide) std::swap(report.attacker, report.defender);
    return {.report = std::move(report), .mainAttackerId = caster};
}

}  // namespace cloudstep::battle_edit
