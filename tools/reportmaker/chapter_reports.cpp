/*
 * Stages a fixed list of chapter fights and returns each as a named battle report. A chapter is
 * plain data: units, scenery and the result it has to reach. write turns the units into fighters,
 * lets fight play them out, refuses an outcome that does not fit the wanted result, and then
 * rewrites the members' skills and attributes from the same units. What the fight uses and what
 * the report lists can therefore differ, and the uid ties a member to its unit.
 */
#include <algorithm>

#include "platform/fault.h"
#include "reportmaker/report_maker.h"
#include "reportmaker/stored_reports.h"

namespace cloudstep::reportmaker {
namespace {

constexpr int kAttackAttr = 101;
constexpr int kDefenceAttr = 102;
constexpr int kHpAttr = 103;
constexpr int kHpMaxAttr = 104;
constexpr int kForceAttr = 105;
constexpr int kChiAttr = 106;
constexpr int kLeader = 321001;
constexpr int kGaugeStart = 4;
constexpr int kGaugeMax = 200;

// A unit as the report lists it: its attack, internal force and skills are written as given, or left out.
struct ChapterReportsUnit {
    // Has to be unique within its list, as describeAll takes the first unit with a member's uid.
    int uid = 0;
    int confId = 0;
    int row = 0;
    std::vector<int> skills;
    // Left empty, both attack and defence are missing from the report, and the maker fights with
    // unlistedAttack.
    std::optional<std::int64_t> attack;
    std::int64_t hp = 0;
    int chi = 1;
    // Goes into the report and not into the fighter.
    std::optional<int> force;
    int xinFa = 0;
    // What the maker fights with where the report lists no attack.
    std::int64_t unlistedAttack = 300;
};

struct Chapter {
    std::string name;
    std::vector<ChapterReportsUnit> attackers;
    std::vector<ChapterReportsUnit> defenders;
    std::vector<ChapterReportsUnit> assists;
    std::vector<ChapterReportsUnit> helpers;
    BattleScenery scenery;
    int battleId = 2;
    BATTLE_RESULT result = BATTLE_RESULT::WIN;
    bool ignoreLastKill = false;
};

Fighter fighterOf(const ChapterReportsUnit& unit) {
    // monster supplies the fields that are not set below.
    Fighter fighter = monster(unit.confId, 1);
    if (unit.confId == kLeader) fighter.type = UNIT_CONF_TYPE::DISCIPLE;
    fighter.uid = unit.uid;
    fighter.row = unit.row;
    fighter.attack = unit.attack.value_or(unit.unlistedAttack);
    fighter.defence = 0;
    fighter.hp = unit.hp;
    fighter.chi = unit.chi;
    fighter.xinFa = unit.xinFa;
    // The slots past the stored ones are empty; a fourth skill is never cast by the maker.
    fighter.skills = unit.skills;
    // This only cuts and never pads. The leader of chapter_2_1_report has four skills and fights
    // with the first three, while describe lists all four.
    if (fighter.skills.size() > 3) fighter.skills.resize(3);
    return fighter;
}

std::vector<Fighter> fightersOfChapterReports(const std::vector<ChapterReportsUnit>& units) {
    std::vector<Fighter> fighters;
    for (const ChapterReportsUnit& unit : units) fighters.push_back(fighterOf(unit));
    return fighters;
}

// The member as the chapter lists it, with the maker's place and uid.
void describe(BattleMember& member, const ChapterReportsUnit& unit) {
    member.level = 1;
    member.skills = unit.skills;
    // Rebuilt from nothing in a fixed order, so none of the maker's own attributes stay. A bandit
    // with 400 HP gets attack 60, defence 0, HP 400, largest HP 400 and chi 1, and no force.
    member.attributes.clear();
    if (unit.attack) {
        member.attributes.push_back({kAttackAttr, *unit.attack});
        member.attributes.push_back({kDefenceAttr, 0});
    }
    member.attributes.push_back({kHpAttr, unit.hp});
    member.attributes.push_back({kHpMaxAttr, unit.hp});
    if (unit.force) member.attributes.push_back({kForceAttr, *unit.force});
    member.attributes.push_back({kChiAttr, unit.chi});
}

void describeAll(std::vector<BattleMember>& members, const std::vector<ChapterReportsUnit>& units) {
    for (BattleMember& member : members) {
        const auto unit = std::find_if(units.begin(), units.end(),
                                       [&](const ChapterReportsUnit& u) { return u.uid == member.uid.value(); });
        // A member has to come from the very list it is matched against, which is why each group
        // of members is described with its own units. The dereference below counts on fail not
        // returning.
        if (unit == units.end()) fail("no unit {} in the chapter", member.uid);
        describe(member, *unit);
    }
}

BattleReport write(const Chapter& chapter) {
    // A draw comes from stopping after two rounds with both sides still standing; a win has up to
    // 15 rounds.
    Matchup matchup{.attacker = {.name = "上仙",
                                 .members = fightersOfChapterReports(chapter.attackers),
                                 .aid = fightersOfChapterReports(chapter.assists),
                                 .helpers = fightersOfChapterReports(chapter.helpers)},
                    .waves = {{.name = "敌首", .members = fightersOfChapterReports(chapter.defenders)}},
                    .maxRounds = chapter.result == BATTLE_RESULT::DRAW ? 2 : 15};
    const Outcome outcome = fight(matchup);
    // A fight that is not won may also be a defeat, so a draw needs an attacker left: with three
    // attackers, two lost can be a draw and three lost cannot.
    const bool drawn = !outcome.won && outcome.attackersLost < static_cast<int>(chapter.attackers.size());
    // Any wanted result other than WIN is held to the conditions of a draw.
    if (chapter.result == BATTLE_RESULT::WIN ? !outcome.won : !drawn)
        fail("{} does not end as it should", chapter.name);
    BattleReport report = outcome.report;
    report.battleId = chapter.battleId;
    report.battleResult = chapter.result;
    report.scenery = chapter.scenery;
    report.ignoreLastKill = chapter.ignoreLastKill;
    // The sides are taken by pointer so that the loop changes the report's own teams and not
    // copies.
    for (std::vector<BattleTeam>* side : {&report.attacker, &report.defender}) {
        for (BattleTeam& team : *side) {
            team.offensiveNum = -1;
            team.ultimateNum = kGaugeStart;
            team.ultimateNumMax = kGaugeMax;
        }
    }
    // The matchup has a single wave of defenders, so the front team of each side is the one the
    // chapter lists.
    describeAll(report.attacker.front().members, chapter.attackers);
    describeAll(report.attacker.front().subMembers, chapter.assists);
    describeAll(report.attacker.front().helpMembers, chapter.helpers);
    describeAll(report.defender.front().members, chapter.defenders);
    return report;
}

// The leader and the two companions that most chapters field, by the leader's attack and HP and the companions'.
struct Trio {
    // Filled by position, so the order counts: {136, 1344, 144, 272, 5000, 143, 393, 3000} is a
    // leader with attack 136 and 1344 HP, a second unit with first skill 144, attack 272 and 5000
    // HP, and a third with 143, 393 and 3000.
    std::int64_t leadAttack, leadHp;
    int secondSlot;
    std::int64_t secondAttack, secondHp;
    int thirdSlot;
    std::int64_t thirdAttack, thirdHp;
};

std::vector<ChapterReportsUnit> trio(const Trio& t, std::vector<int> leaderSkills = {1000, 11010101}) {
    // The order is fixed, as chapters() changes single units by index: 0 is the leader, 1 and 2
    // the companions.
    return {{.uid = 1,
             .confId = kLeader,
             .row = 2,
             .skills = std::move(leaderSkills),
             .attack = t.leadAttack,
             .hp = t.leadHp,
             .force = 100},
            {.uid = 2,
             .confId = 102001,
             .row = 3,
             .skills = {t.secondSlot, 30010201, 30010301},
             .attack = t.secondAttack,
             .hp = t.secondHp,
             .force = 100},
            {.uid = 3,
             .confId = 103001,
             .row = 4,
             .skills = {t.thirdSlot, 30020201, 30010301},
             .attack = t.thirdAttack,
             .hp = t.thirdHp,
             .force = 100}};
}

// Bandits of the first chapters: HP a little below what the companions deal in a few rounds.
std::vector<ChapterReportsUnit> bandits(std::int64_t hp) {
    // The middle one has twice the HP: bandits(400) gives 400, 800 and 400.
    return {{.uid = 101, .confId = 101001, .row = 2, .skills = {10, 53}, .attack = 60, .hp = hp},
            {.uid = 102, .confId = 101002, .row = 3, .skills = {10, 53}, .attack = 60, .hp = hp * 2},
            {.uid = 103, .confId = 101003, .row = 4, .skills = {10, 53}, .attack = 60, .hp = hp}};
}

std::vector<Chapter> chapters() {
    std::vector<Chapter> list;
    // The helper has neither attack nor skills, so the report lists just its HP, largest HP and
    // chi, while its fighter gets the default attack of 300.
    list.push_back({.name = "chapter_1_1_report",
                    .attackers = {{.uid = 1,
                                   .confId = kLeader,
                                   .row = 2,
                                   .skills = {1000, 11010101},
                                   .attack = 90,
                                   .hp = 1200,
                                   .force = 100}},
                    .defenders = {{.uid = 2, .confId = 101001, .row = 2, .skills = {10, 53}, .attack = 60, .hp = 90},
                                  {.uid = 3, .confId = 101002, .row = 3, .skills = {10, 53}, .attack = 60, .hp = 250},
                                  {.uid = 4, .confId = 101003, .row = 4, .skills = {10, 53}, .attack = 60, .hp = 90}},
                    .helpers = {{.uid = 11, .confId = 100000, .row = 2, .hp = 1200}}});
    list.push_back(
        {.name = "chapter_1_2_report",
         .attackers = {{.uid = 1,
                        .confId = kLeader,
                        .row = 2,
                        .skills = {1000, 11010101},
                        .attack = 95,
                        .hp = 1272,
                        .force = 100},
                       {.uid = 2,
                        .confId = 102001,
                        .row = 3,
                        .skills = {143, 30010201, 30010301},
                        .attack = 200,
                        .hp = 2000,
                        .force = 100}},
         .defenders = {{.uid = 101, .confId = 102002, .row = 2, .skills = {245, 50240201}, .attack = 60, .hp = 170},
                       {.uid = 102, .confId = 102003, .row = 3, .skills = {147, 30050201}, .attack = 30, .hp = 900},
                       {.uid = 103, .confId = 102004, .row = 4, .skills = {213, 40360201}, .attack = 10, .hp = 170}}});
    // The bandits get 20000, 40000 and 20000 HP so that they outlast the two rounds of a draw; if
    // the attackers won, write would refuse the chapter.
    list.push_back({.name = "chapter_1_3_report",
                    .attackers = trio({136, 1344, 144, 272, 5000, 143, 393, 3000}),
                    .defenders = bandits(20000),
                    .scenery = {.sceneId = 4001, .bgShowFile = "150608_bg_down", .preShowFile = "150608_bg_up"},
                    .battleId = 1,
                    .result = BATTLE_RESULT::DRAW});
    // The 0 holds the third slot, so the last skill stays the fourth, which fighterOf cuts off
    // before the fight.
    list.push_back(
        {.name = "chapter_2_1_report",
         .attackers = trio({136, 1344, 143, 272, 5000, 144, 393, 3000}, {1000, 11010101, 0, 11011300}),
         .defenders = bandits(400),
         .scenery = {.sceneId = 0, .bgShowFile = "150708_bg", .bgShowFileAction = "stand", .preShowFile = "150708"}});
    list.push_back({.name = "chapter_2_2_report",
                    .attackers = trio({333, 1555, 144, 217, 2000, 143, 222, 3000}),
                    .defenders = bandits(500),
                    .scenery = {.sceneId = 4001}});
    Chapter assisted{.name = "chapter_2_3_report",
                     .attackers = trio({320, 1800, 144, 337, 3000, 143, 222, 2400}),
                     .defenders = bandits(600),
                     .scenery = {.sceneId = 4001}};
    // No row and no force are given, so the fighters stand in row 0 and the report lists no force
    // for them.
    assisted.assists = {{.uid = 11, .confId = 106004, .skills = {131, 20280201, 20280301}, .attack = 222, .hp = 5000},
                        {.uid = 12, .confId = 106005, .skills = {132, 20290201, 20280301}, .attack = 222, .hp = 5000}};
    list.push_back(std::move(assisted));
    list.push_back({.name = "chapter_3_1_report",
                    .attackers = trio({320, 1638, 144, 337, 2000, 143, 222, 2000}),
                    .defenders = bandits(600),
                    .scenery = {.sceneId = 4001}});
    Chapter xinfa{.name = "chapter_3_2_report",
                  .attackers = trio({314, 1638, 144, 358, 2000, 143, 477, 2000}),
                  .defenders = bandits(700),
                  .scenery = {.sceneId = 4001}};
    // Reaches the fight through fighterOf; describe writes no attribute for it.
    xinfa.attackers[0].xinFa = 1001;
    list.push_back(std::move(xinfa));
    Chapter fifth{.name = "chapter_3_5_report",
                  .attackers = trio({441, 2000, 144, 675, 4500, 143, 538, 4500}),
                  .defenders = bandits(900),
                  .scenery = {.sceneId = 4001},
                  .battleId = 35};
    fifth.attackers[0].xinFa = 1001;
    // Zero is still a value, so the report lists a force of 0 for both companions; an empty
    // optional would leave the attribute out.
    fifth.attackers[1].force = 0;
    fifth.attackers[2].force = 0;
    list.push_back(std::move(fifth));
    Chapter last{
        .name = "chapter_7_6_report",
        .attackers = {{.uid = 1, .confId = kLeader, .row = 2, .skills = {1000, 11010101}, .hp = 6000, .chi = 2},
                      {.uid = 2, .confId = 121025, .row = 3, .skills = {103, 10020201}, .hp = 20000, .chi = 4}},
        .defenders = {{.uid = 101, .confId = 3007061, .row = 1, .skills = {163, 30210201}, .hp = 1500},
                      {.uid = 102, .confId = 3007062, .row = 2, .skills = {130, 20270201}, .hp = 5000, .chi = 2},
                      {.uid = 103, .confId = 3007063, .row = 3, .skills = {119, 20160201}, .hp = 5000, .chi = 2},
                      {.uid = 104, .confId = 3007064, .row = 4, .skills = {114, 20110201}, .hp = 5000, .chi = 2},
                      {.uid = 105, .confId = 3007065, .row = 5, .skills = {163, 30210201}, .hp = 1500}},
        .scenery = {.sceneId = 3010}};
    // The two of them cut through a line of five.
    for (ChapterReportsUnit& unit : last.attackers) unit.unlistedAttack = 1500;
    // These attacks steer the fight without being listed. The default of 300 would give both sides
    // the same attack, yet the two attackers have to beat five defenders with 18000 HP in all
    // within 15 rounds.
    for (ChapterReportsUnit& unit : last.defenders) unit.unlistedAttack = 80;
    list.push_back(std::move(last));
    return list;
}

}  // namespace

std::vector<std::pair<std::string, BattleReport>> chapterReports() {
    std::vector<std::pair<std::string, BattleReport>> reports;
    // Reports keep the order of the chapters. The list that chapters() returns lives until the
    // loop ends, so the reference stays valid.
    for (const Chapter& chapter : chapters()) reports.emplace_back(chapter.name, write(chapter));
    return reports;
}

}  // namespace cloudstep::reportmaker
