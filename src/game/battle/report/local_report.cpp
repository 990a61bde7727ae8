/*
 * Loads a stored report and, when the file asks for it, refits it to the present skill tables. The
 * report is decoded first. The transform then swaps the configured skills into both first teams,
 * keeps the stored ones beside them, and rewrites each skill use by comparing the two lists slot
 * by slot. Damage totals stay as stored; their division into segments follows the skill's row.
 */
#include "game/battle/report/local_report.h"

#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr std::string_view kTransform = "local_report_trans";

// Normal, spirit and combined skill; 0 for an empty slot.
struct SkillSlots {
    std::vector<int> stored;
    std::vector<int> configured;
};

// The order normal, spirit, combined has to match the stored list, because replacementOf() pairs
// the two by position. A unit whose type is anything but DISCIPLE, or absent, is looked up as a
// monster.
std::vector<int> configuredSkills(const BattleMember& member) {
    const int confId = member.confId.value_or(0);
    if (member.type == UNIT_CONF_TYPE::DISCIPLE) {
        const int attrId2 = config<GoodsRow>().at(GoodsId(confId)).attrIds[1];
        const DiscipleAttrRow& row = config<DiscipleAttrRow>().at(attrId2);
        return {row.normalSkill, row.spiritSkill, row.combinationSkill};
    }
    const MonsterRow& row = config<MonsterRow>().at(confId);
    return {row.normalSkill, row.spiritSkill, row.combinationSkill};
}

// The skill that now stands in the stored one's slot; 0 when that has not changed or is empty.
int replacementOf(int skillId, const SkillSlots& slots) {
    // With stored {11, 12, 0} and configured {11, 15, 0}, skill 12 gives 15, while 11 gives 0
    // because its slot is unchanged. A skill found in no slot gives 0 as well, and the shorter
    // list bounds the search.
    for (size_t slot = 0; slot < std::min(slots.stored.size(), slots.configured.size()); ++slot) {
        if (slots.stored[slot] == skillId && slots.configured[slot] != skillId) return slots.configured[slot];
    }
    return 0;
}

void resplit(DamageRecord& damage, const SkillRow& skill) {
    damage.seg = skill.damageSeg;
    for (TargetDamage& target : damage.targets) {
        if (target.segs.empty()) fail("unit {} has no damage segment in skill {}", target.uid, skill.id);
        // Read before the old segments are cleared; every new segment takes the type of the first
        // old one.
        const HURT_TYPE type = target.segs.front().type;
        target.segs.clear();
        // Totals are negative for damage but shares are computed on the positive amount, so the
        // sign is turned twice: -100 with ratios {0.3, 0.7} becomes shares 30 and 70, stored as
        // -30 and -70.
        for (const std::int64_t share : splitDamage(-target.totalDamage, skill.segRatio)) {
            target.segs.push_back({.type = type, .hp = -share});
        }
    }
}

void rewrite(std::vector<ReportActions>& rounds, const std::map<UnitId, SkillSlots>& skills) {
    for (ReportActions& round : rounds) {
        for (ReportAction& action : round) {
            auto* use = std::get_if<UseSkill>(&action.data);
            if (!use) continue;
            const auto slots = skills.find(use->user);
            if (slots == skills.end()) fail("unit {} uses a skill but is in no first team", use->user);
            const int replacement = replacementOf(use->skillId.value_or(0), slots->second);
            if (replacement != 0) use->skillId = replacement;
            const SkillRow& skill = config<SkillRow>().at(use->skillId.value_or(0));
            // A replaced skill is split again even when the segment count agrees, since its ratios
            // may differ.
            if (replacement != 0 || use->mid.seg != skill.damageSeg) resplit(use->mid, skill);
        }
    }
}

}  // namespace

// The shares add up to `damage` whatever the ratios sum to: 5 with {0.5, 0.5} rounds the first
// share to 3 and leaves 2 for the last. Without ratios there are no shares.
std::vector<std::int64_t> splitDamage(std::int64_t damage, const std::vector<double>& ratios) {
    std::vector<std::int64_t> shares;
    std::int64_t left = damage;
    for (size_t index = 0; index + 1 < ratios.size(); ++index) {
        shares.push_back(static_cast<std::int64_t>(std::floor(static_cast<double>(damage) * ratios[index] + 0.5)));
        left -= shares.back();
    }
    if (!ratios.empty()) shares.push_back(left);
    return shares;
}

void transformLocalReport(BattleReport& report) {
    if (report.attacker.empty() || report.defender.empty() || report.teamRound.empty()) fail("the report is empty");
    std::map<UnitId, SkillSlots> skills;
    // The map must be complete before rewrite() runs, which fails for a user it cannot find. If a
    // uid occurs in several lists, the later list's entry replaces the earlier one.
    for (const auto list : {&BattleTeam::members, &BattleTeam::changeMembers, &BattleTeam::subMembers}) {
        for (BattleTeam* team : {&report.attacker.front(), &report.defender.front()}) {
            for (BattleMember& member : team->*list) {
                const std::vector<int> configured = configuredSkills(member);
                // The exchange puts the configured skills into the member and hands the stored
                // ones to the map.
                skills[member.uid] = {std::exchange(member.skills, configured), configured};
            }
        }
    }
    rewrite(report.teamRound.front().roundData.rounds, skills);
    rewrite(report.dynamicRounds, skills);
}

BattleReport loadLocalReport(std::string_view path) {
    const std::optional<Json> file = dbMgr().readLocalTable(path, false);
    if (!file) fail("cannot read the report {}", path);
    BattleReport report = decodeReport(*file);
    // Without this key the report is returned just as it was decoded.
    if (file->has("transform")) {
        if ((*file)["transform"].asString() != kTransform) (*file)["transform"].reject("is no known transform");
        transformLocalReport(report);
    }
    return report;
}

// The name becomes part of a path, so dots and separators are refused. The cast matters because
// isalnum() is undefined for negative char values, and the empty check because all_of() accepts an
// empty range.
bool isReportName(std::string_view name) {
    const auto bare = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    return !name.empty() && std::all_of(name.begin(), name.end(), bare);
}

BattleReport loadStoredReport(std::string_view name) {
    if (!isReportName(name)) fail("no stored report may be named {}", name);
    return loadLocalReport(fmt::format("res/db/local_report/{}", name));
}

}  // namespace cloudstep
