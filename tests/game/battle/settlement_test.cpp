// Battles through BattleCtrl, in the whole game: from the start to the end of the settlement.
#include "game/battle/settlement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/base/windows/trial_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/report/battle_report.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "game/stores/role/role_ctrl.h"
#include "standin/feature.h"
#include "standin/features/battle.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "support/unit/faults.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using standin::monster;
using testing::ElementsAre;

class Settling : public testing::Test {
protected:
    Settling() : player(game.enter("veteran")) {
        game.serve([&] { record = standin::recordOf(standin::fightMonsters(player, {monster(100007, 1)})); });
    }

    // The guard ties the callback to owner, which belongs to the fixture, as do the steps it
    // writes to.
    Callback<> note(std::string step) {
        return owner.guard([this, step] { steps.push_back(step); });
    }

    // A failed ASSERT leaves only this helper, so the calling test goes on after a timeout.
    void awaitPlaybackEnd() {
        ASSERT_TRUE(game.waitUntil([] { return !ctrl<BattleCtrl>().isInBattleStar(); }, 200));
    }

    static BattleCtrl& battle() { return ctrl<BattleCtrl>(); }

    Game game;
    standin::Player& player;
    M_Fight::BattleRecord record;
    Owner owner;
    std::vector<std::string> steps;
};

TEST_F(Settling, TheLineupFightsAndTheModesStepsFollowInOrder) {
    reportmaker::Outcome outcome;
    game.serve([&] { outcome = standin::fightMonsters(player, std::vector(6, monster(100005, 60))); });
    addSettlement(GAME_TYPED::ARGUE,
                  {.onPlaybackEnd = note("result"), .onWindowClosed = note("closed"), .onRealEnd = note("real end")});
    battle().startBattle(standin::recordOf(outcome), GAME_TYPED::ARGUE);
    game.waitFor("sys_battle");
    awaitPlaybackEnd();
    // After the playback, the hit points on the stage must match those the report ends with; they
    // are the first attribute of each member in battleEnd.
    for (const SideEnd* side : {&outcome.report.battleEnd->attacker, &outcome.report.battleEnd->defender}) {
        for (const BattleMember& member : side->members) {
            EXPECT_EQ(battle().getBattleMgr()->getStage().getUnit(member.uid).getHp(), member.attributes.front().value);
        }
    }

    // With a window in the cache, the first close shows that window and leaves the battle guarded.
    // Only the second close ends the battle and takes sys_battle down.
    battle().setCacheView("pop_one_btn");
    battle().closeCacheView();
    EXPECT_TRUE(game.isShown("pop_one_btn"));
    EXPECT_TRUE(battle().getIsInBatter());
    battle().closeCacheView();
    EXPECT_THAT(steps, ElementsAre("result", "closed", "real end", "closed"));
    EXPECT_FALSE(battle().getIsInBatter());
    EXPECT_FALSE(game.isShown("sys_battle"));
}

TEST_F(Settling, AReplayTakesTheBattleDownWithoutItsAftermath) {
    addSettlement(GAME_TYPED::EBI, {.onPlaybackEnd = note("result"), .onRealEnd = note("real end")});
    // With the sides swapped, the monster that was the defender stands on the attacker's side,
    // which its name shows.
    record.changeAttacker = true;
    battle().startBattle(record, GAME_TYPED::EBI);
    awaitPlaybackEnd();
    EXPECT_EQ(battle().getBattleMgr()->getStage().getAttacker().getUnits().at(0)->attr().name, "魔兵");

    // The restart plays the battle again, so the result step is noted twice, but the real end
    // follows once, after the final close. The reset flag is cleared by then.
    battle().restartBattle();
    EXPECT_TRUE(battle().getIsResetBattle());
    game.tap("sys_battle/btnSkip");
    awaitPlaybackEnd();
    battle().closeCacheView();
    EXPECT_THAT(steps, ElementsAre("result", "result", "real end"));
    EXPECT_FALSE(battle().getIsResetBattle());
}

TEST_F(Settling, ABattleThatTheRealEndStartsStaysGuarded) {
    addSettlement(GAME_TYPED::SANZHENRONG,
                  {.onPlaybackEnd = [] { battle().closeCacheView(); },
                   .onRealEnd = owner.guard([&] { battle().startBattle(record, GAME_TYPED::QIECUO); })});
    battle().startBattle(record, GAME_TYPED::SANZHENRONG);
    ASSERT_TRUE(game.waitUntil([] { return battle().getGameType() == GAME_TYPED::QIECUO; }, 60));
    EXPECT_TRUE(battle().getIsInBatter());
    EXPECT_TRUE(game.isShown("sys_battle"));
    awaitPlaybackEnd();
    EXPECT_FALSE(battle().getIsInBatter());
}

TEST_F(Settling, AnUnreadableReportStillClearsTheGuard) {
    // The texts are empty, cut off, of the wrong JSON type, and an object without teams. None of
    // them may leave the player locked in a battle, and no window has to be closed for the guard
    // to go.
    for (const char* text : {"", "{\"battleType\": 1", "[]", "{\"battleType\": 1, \"battleResult\": 2}"}) {
        const ExpectedFaults faults;
        battle().startBattle({.report = text});
        awaitPlaybackEnd();
        EXPECT_TRUE(faults.mention("battle report")) << text;
        EXPECT_FALSE(battle().getIsInBatter()) << text;
        EXPECT_FALSE(game.isShown("sys_battle")) << text;
    }
}

TEST_F(Settling, AReportNamingWhatIsUnknownIsLoggedAndStillSettles) {
    // Each case decodes the record anew, so the changes do not pile up.
    const auto changed = [&](auto change) {
        BattleReport report = decodeReport(Json::parse(record.report, "record"));
        change(report);
        return report;
    };
    const auto firstAction = [](BattleReport& report) -> ReportAction& {
        return report.teamRound.at(0).roundData.rounds.at(0).at(0);
    };
    const std::vector<std::pair<BattleReport, std::string>> cases{
        {changed([&](auto& report) { firstAction(report) = {RoleDead{UnitId(99)}}; }), "unit not found:99"},
        {changed([&](auto& report) { std::get<UseSkill>(firstAction(report).data).skillId = 999; }), "skillId:999"},
        {changed([](auto& report) {
             BattleMember& member = report.attacker[0].members[0];
             // With the confId gone, the unknown modelId 777 is what the member has left to go by.
             member.confId.reset();
             member.modelId = "777";
         }),
         "模型id:777"},
    };
    for (const auto& [report, complaint] : cases) {
        SCOPED_TRACE(complaint);
        const ExpectedFaults faults;
        addSettlement(GAME_TYPED::LINGFU, {.onPlaybackEnd = note("result"), .onRealEnd = note("real end")});
        battle().startBattle(report, GAME_TYPED::LINGFU);
        awaitPlaybackEnd();
        EXPECT_TRUE(faults.mention(complaint)) << testing::PrintToString(faults.texts);
        // The exchange empties the list while reading it, so the next check sees only the steps
        // noted after this one, here and in the following case.
        EXPECT_THAT(std::exchange(steps, {}), ElementsAre("result"));
        battle().closeCacheView();
        EXPECT_THAT(std::exchange(steps, {}), ElementsAre("real end"));
        EXPECT_FALSE(battle().getIsInBatter());
    }
}

TEST_F(Settling, ARebootInMidBattleIsClean) {
    battle().startBattle(record, GAME_TYPED::NONE);
    game.wait(4);
    game.restart();
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST_F(Settling, ATrialEndsInTheVictoryWindowAndOffersItsFirstReward) {
    M_WXSL::TrialResult trial{.report = record, .notGetLevelId = 7};
    trial.firstReward.edit().push_back({.goodsId = ResType::SILBER, .count = 5});
    game.server().run([&] { standin::on(M_WXSL::startBattle, [trial](standin::Player&) { return trial; }); });
    // The spy is set before the request, so that it is in place when the reward window opens,
    // which comes after the victory window has been tapped away.
    const auto& reward = spyOn(pop_tempering_reward);

    ctrl<RoleCtrl>().reqShiLianResult(7);
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    ASSERT_EQ(reward.opened.size(), 1u);
    EXPECT_EQ(reward.opened[0].levelId, 7);
    EXPECT_FALSE(battle().getIsInBatter());
}

}  // namespace
}  // namespace cloudstep
