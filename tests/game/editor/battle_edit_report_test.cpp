/*
 * Checks the battle reports that the editor builds to play a single skill show. ReportMaker turns
 * a description of the fight, with its models and show and target types, into a report with units,
 * targets, damage segments and actions. BattleEditorMgr comes a step earlier: from the stored show
 * it works out which models stand on each side. Unit ids run on from report to report within one
 * maker, so the expected ids depend on the order of calls in a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep::battle_edit {
namespace {

using testing::ElementsAre;

// Reaches into the first round of the first team round. An index out of range or an action that is
// not a UseSkill throws, so a wrongly shaped report fails the test instead of being misread.
const UseSkill& cast(const BattleReport& report, std::size_t action = 0) {
    return std::get<UseSkill>(report.teamRound.at(0).roundData.rounds.at(0).at(action).data);
}

// Turns ids into plain numbers, so they can be matched against a list of integers.
std::vector<int> uids(const std::vector<UnitId>& ids) {
    std::vector<int> numbers;
    for (const UnitId id : ids) numbers.push_back(static_cast<int>(id.value()));
    return numbers;
}

// GoogleTest builds this afresh for each test, so numbering starts again and the first attacker of
// a test is always 11.
class SkillReports : public testing::Test {
protected:
    Services services;
    ReportMaker maker;
};

// Attackers are numbered before defenders, here 11 and 12. The round holds four actions: at index
// 0 unit 11 casts at 12, at index 2 unit 12 casts back, and at the end 12 moves.
TEST_F(SkillReports, ADuelCastsBothWaysAndEveryReportHasIdsOfItsOwn) {
    const SkillReport first =
        maker.makeReport({.skillShowId = 10, .attackerModels = {900101}, .defenderModels = {900102}});
    const BattleReport& report = first.report;
    EXPECT_EQ(first.mainAttackerId, UnitId(11));
    EXPECT_EQ(report.attacker.at(0).members.at(0).posId, (PosId{3, 2}));
    EXPECT_EQ(report.defender.at(0).members.at(0).uid, UnitId(12));
    const ReportActions& round = report.teamRound.at(0).roundData.rounds.at(0);
    ASSERT_EQ(round.size(), 4U);
    EXPECT_EQ(cast(report).mainTarget, UnitId(12));
    EXPECT_EQ(cast(report, 2).user, UnitId(12));
    EXPECT_EQ(cast(report, 2).mainTarget, UnitId(11));
    EXPECT_EQ(std::get<MovePos>(round[3].data).uid, UnitId(12));
    EXPECT_EQ(report.attacker.at(0).members.at(0).type, UNIT_CONF_TYPE::MONSTER);

    const SkillReport next =
        maker.makeReport({.skillShowId = 10, .attackerModels = {900101}, .defenderModels = {900102}});
    // The first report used 11 and 12, so the same fight made again starts at 13.
    EXPECT_EQ(next.mainAttackerId, UnitId(13));
}

// Damage is divided by the number of segments and the fraction dropped: 1100 over 3 gives 366 and
// 100 over 3 gives 33, shown as negative hp. The three defenders are 12 to 14; the last is the
// main target and the others follow in order.
TEST_F(SkillReports, SegmentsAreCutTowardsZeroAndAShowWithoutASkillHitsOnce) {
    // Show 21 is a skill of 3 segments.
    const SkillReport three = maker.makeReport({.skillShowId = 21,
                                                .skillTargetType = SKILL_TRAGET_TYPE::MULTI_ONCE,
                                                .attackerModels = {900101},
                                                .defenderModels = {900102, 900103, 900104}});
    const UseSkill& use = cast(three.report);
    EXPECT_EQ(use.mid.seg, 3);
    EXPECT_EQ(use.mid.totalDamage, 300);
    EXPECT_EQ(use.mainTarget, UnitId(14));
    EXPECT_THAT(uids(use.otherTargets), ElementsAre(12, 13));
    EXPECT_EQ(use.mid.targets.at(0).segs.at(0).hp, -366);
    EXPECT_TRUE(use.mid.targets.at(0).dead);
    EXPECT_EQ(use.mid.targets.at(1).segs.at(2).hp, -33);
    EXPECT_FALSE(use.mid.targets.at(1).dead);

    // Show 999 has no skill behind it, so its damage of 100 falls in one segment. Model 1 likewise
    // leaves the unit's type unset.
    const SkillReport none = maker.makeReport({.skillShowId = 999, .attackerModels = {1}, .defenderModels = {2}});
    EXPECT_EQ(cast(none.report).mid.targets.at(0).segs.size(), 1U);
    EXPECT_EQ(cast(none.report).mid.targets.at(0).segs.at(0).hp, -100);
    EXPECT_FALSE(none.report.attacker.at(0).members.at(0).type);
    // A segment count of zero or below leaves the damage whole, which also avoids a division by
    // zero. With 7 segments, 1100 becomes 157.
    EXPECT_EQ(segmentDamage(100, 0), 100);
    EXPECT_EQ(segmentDamage(1100, -2), 1100);
    EXPECT_EQ(segmentDamage(1100, 7), 157);
}

// The attackers are 11 to 13 and the defenders 14 to 19, so leaving out the second and fifth
// removes 15 and 18 from the targets named by the cast. There is no main target, and the two other
// attackers become assistants.
TEST_F(SkillReports, ALeadersSkillSparesTheSecondAndFifthAndACombinedOneWalksBothBack) {
    const SkillReport leader = maker.makeReport({.skillShowId = 41,
                                                 .skillShowType = SKILL_SHOW_TYPE::ZHANGMEN,
                                                 .skillTargetType = SKILL_TRAGET_TYPE::MULTI_ONCE,
                                                 .attackerModels = {1, 2, 3},
                                                 .defenderModels = {4, 5, 6, 7, 8, 9}});
    const UseSkill& use = cast(leader.report);
    EXPECT_FALSE(use.mainTarget);
    EXPECT_THAT(uids(use.otherTargets), ElementsAre(14, 16, 17, 19));
    EXPECT_THAT(uids(use.assistants), ElementsAre(12, 13));
    // The damage part still lists all six defenders, including the two that the cast does not
    // name.
    EXPECT_EQ(use.mid.targets.size(), 6U);

    // A combined skill with only one attacker has nobody to assist, and its round shrinks to two
    // actions.
    const SkillReport alone = maker.makeReport(
        {.skillShowId = 31, .skillShowType = SKILL_SHOW_TYPE::HETI, .attackerModels = {1}, .defenderModels = {2}});
    EXPECT_TRUE(cast(alone.report).assistants.empty());
    EXPECT_EQ(alone.report.teamRound.at(0).roundData.rounds.at(0).size(), 2U);

    // The second argument swaps the sides: the main attacker now stands among the report's
    // defenders, so callers must find it by mainAttackerId and not by side.
    const SkillReport swapped =
        maker.makeReport({.skillShowId = 10, .attackerModels = {1}, .defenderModels = {2}}, true);
    EXPECT_EQ(swapped.report.defender.at(0).members.at(0).uid, swapped.mainAttackerId);
}

// Show type 4 adds four stock models to the show's own, type 5 repeats its model six times, and
// type 3 pairs it with modelSub. Target type 2 makes six defenders with the model in third place,
// and type 3 makes three with it in the middle.
TEST_F(SkillReports, TheManagerFieldsTheSidesThatTheShowsTypesAsk) {
    files().write(files().dataDir() + "db/battleConfig.json", R"({
"1": {"id": 1, "model": 7, "skillShowType": 4},
"2": {"id": 2, "model": 7, "skillShowType": 5},
"3": {"id": 3, "model": 7, "modelSub": 8, "skillShowType": 3},
"4": {"id": 4, "model": 7, "skillTargetType": 2},
"5": {"id": 5, "model": 7, "skillTargetType": 3},
"6": {"id": 6}})");
    BattleEditorMgr mgr(files().dataDir() + "db");
    EXPECT_THAT(mgr.fightOf(1).attackerModels, ElementsAre(7, 401401, 401401, 401401, 401401));
    EXPECT_THAT(mgr.fightOf(2).attackerModels, ElementsAre(7, 7, 7, 7, 7, 7));
    EXPECT_THAT(mgr.fightOf(3).attackerModels, ElementsAre(7, 8));
    EXPECT_THAT(mgr.fightOf(4).defenderModels, ElementsAre(503601, 503601, 7, 503601, 503601, 503601));
    EXPECT_THAT(mgr.fightOf(5).defenderModels, ElementsAre(503601, 7, 503601));
    // Written after the manager was made, yet the next call uses it. Each entry replaces the stock
    // model at its own place: null keeps the stock one, 13 gives way to the show's model 7, and
    // the places past the list's end keep the stock one.
    files().write(files().dataDir() + "db/skill_edit_config.json", R"({"DEFENDER_MODELS": [11, null, 13, 14]})");
    EXPECT_THAT(mgr.fightOf(4).defenderModels, ElementsAre(11, 503601, 7, 14, 503601, 503601));
    // Show 6 names no model, so there is no fight to build.
    EXPECT_THROW(mgr.fightOf(6), std::invalid_argument);
}

}  // namespace
}  // namespace cloudstep::battle_edit
