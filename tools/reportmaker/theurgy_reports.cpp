/*
 * Fights two demonstration battles, a plain and a guided one, for each theurgy that has a matching
 * unique skill, and pairs each report with the name from the theurgy's row. theurgyReports() finds
 * the skill, and demonstration() builds the line-ups around it and leaves the course of the battle
 * to fight().
 */
#include <algorithm>

#include "game/base/chengxian_config.h"
#include "game/roster/chengxian/road_config.h"
#include "reportmaker/report_maker.h"
#include "reportmaker/stored_reports.h"

namespace cloudstep::reportmaker {
namespace {

Fighter allyWithSkills(int goodsId, int level, std::vector<int> skills = {}) {
    Fighter fighter = monster(goodsId, level);
    fighter.type = UNIT_CONF_TYPE::DISCIPLE;
    fighter.skills = std::move(skills);
    return fighter;
}

// The leader of the skill's sex casts the theurgy, with three companions; the guided one meets a harder wave, so that
// the qishi fills more than once.
BattleReport demonstration(const UniqueSkillRow& skill, bool guided) {
    const bool male = skill.roleType == 1;
    const int leader = male ? 321001 : 321101;
    const int normal = male ? 11010101 : 12010101;
    Matchup matchup{.attacker = {.name = "上仙"}, .waves = {{}}, .sceneId = 3002, .maxRounds = 6};
    // The three places are normal, spirit and combined: the theurgy takes the second, and the 0
    // leaves the leader without a combined skill. The companions below pass no skills and so keep
    // their table's.
    Fighter lead = allyWithSkills(leader, 40, {normal, skill.superSkillId, 0});
    lead.attack *= 3;
    matchup.attacker.members.push_back(lead);
    for (const int goodsId : {350026, 350002, 320001}) matchup.attacker.members.push_back(allyWithSkills(goodsId, 40));
    for (const int confId :
         guided ? std::vector{100007, 100005, 100004, 100006, 100007} : std::vector{100007, 100004, 100007}) {
        matchup.waves.front().members.push_back(monster(confId, guided ? 34 : 30));
    }
    return fight(matchup).report;
}

}  // namespace

std::vector<std::pair<std::string, BattleReport>> theurgyReports() {
    std::vector<std::pair<std::string, BattleReport>> reports;
    for (const TheurgyRow& theurgy : config<TheurgyRow>()) {
        const UniqueSkillRow* skill =
            config<UniqueSkillRow>().findIf([&](const UniqueSkillRow& row) { return row.superSkillId == theurgy.id; });
        // A theurgy without a skill row adds no report, so the result can hold fewer than two for
        // each row of the table.
        if (!skill) continue;
        reports.emplace_back(theurgy.fake_report, demonstration(*skill, false));
        reports.emplace_back(theurgy.guide_report, demonstration(*skill, true));
    }
    return reports;
}

}  // namespace cloudstep::reportmaker
