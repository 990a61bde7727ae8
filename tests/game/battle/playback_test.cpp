// Reports played on a manager of their own: to the end, skipped at any step, and with faults in them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/loading_bar.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/battle_updates.h"
#include "game/battle/report/local_report.h"
#include "game/battle/skill/battle_cfg.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/model_ui.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "reportmaker/ledger.h"
#include "reportmaker/script_words.h"
#include "support/game/window_spy.h"
#include "support/screen/screen.h"
#include "support/unit/faults.h"
#include "ui/cache_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace reportmaker;
using testing::ElementsAre;

// The numbers carry meaning for duel(): ids below kFoe fight as attackers, and the last digit is
// the row, so 1 and 11 both stand in row 1. A new id has to fit both rules.
constexpr UnitId kHero{1};
constexpr UnitId kPartner{2};
constexpr UnitId kFoe{11};
constexpr UnitId kSecondFoe{12};

// Stands in for the screen that hosts a battle and records what the manager reports. Tests that
// play several battles empty these records with std::exchange, so that one battle's calls are not
// counted for the next.
struct Spectator : IllustratedBattleListener {
    void onBattleEnd() override { ++ends; }
    void updateSkillStageIdx(int stage) override { stages.push_back(stage); }
    void updateRoundsNum(int round) override { rounds.push_back(round); }
    // The end marker lifts the mask and any other id puts it up. A skip in the middle of the
    // effect must still leave this false.
    void showZhangMenSkillEffect(int modelId) override { masked = modelId != kEndZhangMenEffect; }
    // Answers a script's call in one of three ways: "wait" is left unanswered, "evt_role_up" is
    // answered with a command that inserts a dynamic round, and everything else is answered at
    // once with nothing.
    void onScriptCodeCall(const std::string& value, OutCallAnswer answer) override {
        calls.push_back(value);
        if (value == "wait") {
            // Keeping the callback leaves the script hanging at this call until the test answers,
            // which can also be after a skip.
            pending = answer;
        } else {
            // The command lives on this stack frame, so the pointer handed to the answer is valid
            // only during that call.
            const ScriptCommand insert{ScriptCodeDynamicRound{group}};
            answer(value == "evt_role_up" ? &insert : nullptr);
        }
    }

    int ends = 0;
    // Counts from 1: the default picks the first entry of the report's dynamic rounds.
    int group = 1;
    bool masked = false;
    std::vector<int> stages;
    std::vector<int> rounds;
    std::vector<std::string> calls;
    OutCallAnswer pending;
};

ReportAction outCall(std::string value) {
    return script({{ScriptCodeOutCall{std::move(value)}}});
}

// Gives each test its own screen, listener and manager, with builders for small reports and checks
// on how a battle ended. The usual path is duel() for the teams, with() for a round of actions,
// then playToEnd(), after which the units can still be read from the stage.
class Playback : public testing::Test {
protected:
    Playback() { cacheMgr().init(); }

    // Two against two, with no actions yet.
    BattleReport duel() {
        // Starts the bookkeeping afresh, so units enlisted by an earlier duel() in the same test
        // leave nothing behind. Strikes taken from the ledger belong to the latest duel and must
        // be made after it.
        ledger = {};
        BattleReport report{.attacker = {{}}, .defender = {{}}, .teamRound = {{}}};
        for (const UnitId uid : {kHero, kPartner, kFoe, kSecondFoe}) {
            const Side side = uid < kFoe ? Side::Attacker : Side::Defender;
            const Fighter fighter{.confId = 100007, .hp = 1000, .row = static_cast<int>(uid.value() % 10)};
            (uid < kFoe ? report.attacker : report.defender)[0].members.push_back(ledger.enlist(fighter, side, uid));
        }
        return report;
    }

    // Appends the actions as one round to the first team round. The report is taken by value, so
    // the caller's own stays as it was and can be extended again.
    static BattleReport with(BattleReport report, ReportActions actions) {
        report.teamRound[0].roundData.rounds.push_back(std::move(actions));
        return report;
    }

    void playToEnd(const BattleReport& report) {
        manager.startBattle(report);
        awaitEnd();
    }

    void awaitEnd() {
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(screen.waitUntil([&] { return spectator.ends > 0; }, 300));
        // The extra half second gives a wrong second end time to arrive. The count is then checked
        // to be exactly one and reset, so the next battle's wait starts from zero.
        screen.wait(0.5);
        EXPECT_EQ(std::exchange(spectator.ends, 0), 1);
    }

    // Compares the stage with the end recorded in the report. It reads battleEnd without checking
    // it, so it suits the stored reports; duel() sets none. The first attribute of each member is
    // taken to be its health.
    void expectFinalLayout(const BattleReport& report) {
        for (const SideEnd* side : {&report.battleEnd->attacker, &report.battleEnd->defender}) {
            for (const BattleMember& member : side->members) {
                SCOPED_TRACE(fmt::format("unit {}", member.uid));
                const Unit& shown = unit(member.uid);
                EXPECT_EQ(shown.getHp(), member.attributes.front().value);
                EXPECT_EQ(shown.attr().usedDeadAction, member.dead);
                // What the player reads off the head bar.
                const auto* bar = dynamic_cast<const LoadingBar*>(shown.getModel().getHeadUI().findByName("hpBar"));
                ASSERT_TRUE(bar);
                // The lower limit of 1 keeps a unit without maximum health from causing a division
                // by zero below.
                const double room = std::max<std::int64_t>(shown.attr().hpmax, 1);
                // The shield takes its share of the bar, so health is drawn only up to what
                // remains. With a maximum of 1000, health 900 and a shield of 200, the bar must
                // show 800, or 80 percent. The shield may not exceed the maximum, because
                // std::clamp needs its upper bound at or above the lower.
                const double left = std::clamp<std::int64_t>(shown.getHp(), 0, shown.attr().hpmax - shown.getShield());
                EXPECT_NEAR(bar->getPercent(), 100 * left / room, 0.01);
                // The dead may have faded out, but a living unit must be fully opaque again, even
                // after a skip in mid-animation.
                EXPECT_TRUE(member.dead || unit(member.uid).getModel().getOpacity() == 255);
            }
        }
    }

    Unit& unit(UnitId uid) { return manager.getStage().getUnit(uid); }
    double mainSpeed() { return manager.getStage().getMainSched().getSpeed(); }

    Screen screen;
    Spectator spectator;
    // Members are built in this order and destroyed in reverse, so the manager goes before the
    // spectator it reports to and before the screen.
    Manager manager{spectator, viewMgr().getMapLayer()};
    Ledger ledger;
    const BattleReport showcase = loadLocalReport("res/db/local_report/showcase_report");
};

TEST_F(Playback, TheShowcasePlaysToTheReportsHealthAtEachSpeed) {
    for (const double speed : {1.15, 1.55, 2.0}) {
        manager.setOirginSpeed(speed);
        playToEnd(showcase);
        expectFinalLayout(showcase);
        EXPECT_THAT(std::exchange(spectator.rounds, {}), ElementsAre(1, 2, 3, 1));
        // Slow-downs and other changes during the battle must be undone by its end, leaving
        // exactly the speed that was set.
        EXPECT_DOUBLE_EQ(mainSpeed(), speed);
        EXPECT_EQ(unit(kHero).getPosition(), Location::getAttackerPos({2, 2}));
        manager.cleanBattleData();
    }
}

TEST_F(Playback, ASkipAtAnyStepEndsOnceAndAReplayIsClean) {
    constexpr double kSpeed = 5;
    manager.setOirginSpeed(kSpeed);
    bool endedUnskipped = false;
    // Tries a skip after 0, 4, 8 and more frames until the battle ends by itself before the skip.
    // A failure stops the loop, so one fault is not repeated for every later frame.
    for (int frames = 0; !endedUnskipped && !HasFailure(); frames += 4) {
        SCOPED_TRACE(fmt::format("skipped after {} frames", frames));
        manager.startBattle(showcase);
        for (int frame = 0; frame < frames; ++frame) screen.step();
        // Read before skipping, because a skip brings the end about itself and would make every
        // pass look finished.
        endedUnskipped = spectator.ends > 0;
        manager.skipBattle();
        // The second skip must do nothing; awaitEnd() would notice a second end.
        manager.skipBattle();
        awaitEnd();
        // A skip can leave the stage without units, and looking one up would then fail.
        if (!manager.getStage().getUnitsMgr().getUnits().empty()) expectFinalLayout(showcase);
        EXPECT_FALSE(spectator.masked);
        EXPECT_DOUBLE_EQ(mainSpeed(), kSpeed);
        manager.cleanBattleData();
    }
    // Without an argument the manager plays the report it was last given, here the showcase,
    // although the battle data was cleaned in between.
    manager.startBattle();
    awaitEnd();
    expectFinalLayout(showcase);
}

TEST_F(Playback, TheStoredReportsPlay) {
    manager.setOirginSpeed(5);
    // No report has been given to this manager yet, so it falls back to the stored one that is
    // loaded for comparison below.
    manager.startBattle();
    awaitEnd();
    expectFinalLayout(loadLocalReport("res/db/battleReport_temp"));
    for (const auto& [group, lead] : {std::pair{1, UnitId(200)}, {2, UnitId(201)}}) {
        const BattleReport prologue = loadLocalReport("res/db/local_report/xuzhang_report");
        // Has to be set before playing, as the listener reads it when the script calls
        // "evt_role_up". Group 1 brings up unit 200 and group 2 unit 201.
        spectator.group = group;
        playToEnd(prologue);
        expectFinalLayout(prologue);
        EXPECT_TRUE(unit(lead).isComeUp());
        EXPECT_THAT(std::exchange(spectator.calls, {}), ElementsAre("evt_role_up", "evt_role_chase"));
    }
}

TEST_F(Playback, EveryShowTakesItsSegmentsFromEitherSide) {
    manager.setOirginSpeed(5);
    for (const auto& [showId, show] : manager.getBattleCfg().getConfig()) {
        SCOPED_TRACE(fmt::format("show {}", showId));
        const auto use = [&](UnitId user, UnitId partner, UnitId target) {
            // The target gets one hit of 10 for each segment the show is configured with, so a
            // show of three segments must leave 970 of 1000. A lost or doubled segment changes the
            // sum.
            const std::vector<DamageSegment> segments(static_cast<size_t>(show.segmentCount()), {.hp = -10});
            return ReportAction{UseSkill{.user = user,
                                         .skillShowId = showId,
                                         .assistants = {partner},
                                         .mainTarget = target,
                                         .mid = {.targets = {{.uid = target, .segs = segments}}}}};
        };
        // The same show runs once from each side, each time with a partner, so shows that need an
        // assistant or mirror their movement are covered too.
        playToEnd(with(duel(), {use(kHero, kPartner, kFoe), use(kFoe, kSecondFoe, kHero)}));
        EXPECT_EQ(unit(kFoe).getHp(), 1000 - 10 * show.segmentCount());
        EXPECT_EQ(unit(kHero).getHp(), unit(kFoe).getHp());
    }
}

TEST_F(Playback, AFaultyReportIsLoggedAndStillEnds) {
    const UnitId stranger{99};
    const auto blow = [](UnitId target, int skillId) {
        return ReportAction{UseSkill{.user = kHero, .skillId = skillId, .mainTarget = target}};
    };
    // Builds a duel with an empty round and lets the given function spoil it. The function also
    // receives the first attacker, a reference into this local report, so the change must be made
    // before the report is returned.
    const auto changed = [&](auto change) {
        BattleReport report = with(duel(), {});
        change(report, report.attacker[0].members[0]);
        return report;
    };
    const std::vector<std::pair<BattleReport, std::string>> cases{
        {with(duel(), {{RoleDead{stranger}}}), "unit not found:99"},
        {with(duel(), {blow(stranger, 101)}), "unit not found:99"},
        {with(duel(), {blow(kFoe, 999)}), "技能id不存在 skillId:999"},
        {with(duel(), {blow(kFoe, 101)}), "[目标伤害数据丢失 uid:]11"},
        {with(duel(), {blow(kFoe, 301)}), "合体技缺少assist数据:"},
        {with(duel(), {{UseSkill{.user = kHero, .skillId = 101, .skillShowId = 999}}}), "缺技能编辑数据"},
        {with(duel(), {{UseSkill{.user = kHero, .skillId = 101}}}), "攻击目标不存在！"},
        {with(duel(), {{RoleChage{kHero, stranger}}}), "没找到变身后的uid数据:99"},
        {with(duel(), {{TiBuUp{.data = {{.uid = stranger}}}}}), "99"},
        {with(duel(), {script({}, {{ScriptCodeDynamicRound{3}}})}), "获取动态战报出错，数据丢失：3"},
        {changed([](auto&, auto& member) { member.confId = 999; }), "战报玩家数据错误："},
        {changed([](auto&, auto& member) { member = {.uid = kHero, .modelId = "777"}; }), "没找到配置数据模型id:777"},
        {changed([](auto&, auto& member) { member.posId.row = 7; }), "角色初始位置错误(1-6) 实际:7"},
        {changed([](auto& report, auto&) { report.teamRound[0].whichTeam = WhichTeam{.index = 4}; }), "no team 4"},
        {changed([](auto& report, auto&) { report.defender.clear(); }), "lacks a side"},
    };
    manager.setOirginSpeed(5);
    for (const auto& [report, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Created anew for each case, so a complaint from one report cannot satisfy the next.
        const ExpectedFaults faults;
        // A fault must not leave the battle hanging: this still requires exactly one end.
        playToEnd(report);
        EXPECT_TRUE(faults.mention(complaint)) << testing::PrintToString(faults.texts);
    }
}

TEST_F(Playback, ASkipUndoesAScriptsSpeedAndSilencesItsLateAnswer) {
    const ScriptCodeScene slow{.who = "speed", .value = 0.5};
    const ScriptCodeScene hurry{.who = "speed", .value = 2, .types = "unit"};
    manager.setOirginSpeed(2);
    manager.startBattle(with(duel(), {script({{slow}, {hurry}}), outCall("wait"), outCall("never")}));
    ASSERT_TRUE(screen.waitUntil([&] { return !spectator.calls.empty(); }));
    // The script halves the set speed of 2. The other command addresses the unit scheduler and
    // must not show up here.
    EXPECT_DOUBLE_EQ(mainSpeed(), 1);

    manager.skipBattle();
    EXPECT_EQ(spectator.ends, 1) << "there is no final layout to wait for";
    // The answer arrives after the battle was skipped. It must not resume the script, or "never"
    // would appear among the calls.
    spectator.pending(nullptr);
    awaitEnd();
    EXPECT_THAT(spectator.calls, ElementsAre("wait"));
    EXPECT_DOUBLE_EQ(mainSpeed(), 2);
    EXPECT_DOUBLE_EQ(manager.getStage().getUnitSched().getSpeed(), 1);
}

TEST_F(Playback, ADynamicRoundIsPlayedRightAfterTheActionThatAsksForIt) {
    BattleReport report = with(duel(), {outCall("first"), outCall("evt_role_up"), outCall("last")});
    // One group of two actions. The listener's answer asks for group 1, and both must run before
    // "last", which already stood next in the round.
    report.dynamicRounds = {{outCall("a"), outCall("b")}};
    playToEnd(report);
    EXPECT_THAT(spectator.calls, ElementsAre("first", "evt_role_up", "a", "b", "last"));
}

TEST_F(Playback, TheLastKillSlowsDownOnceAndRefusesASkip) {
    // Kept in a variable so that duel() has surely run before the strike is made. As arguments of
    // one call the two could be evaluated in either order, and duel() resets the ledger.
    const BattleReport report = duel();
    manager.setOirginSpeed(2);
    manager.startBattle(with(report, {{ledger.strike(kHero, 101, {{kFoe, 1000}})}}));
    ASSERT_TRUE(screen.waitUntil([&] { return mainSpeed() < 2; }));
    // Called again while the slow-down is running: the speed must stay at 0.6 and not drop a
    // second time. The skip after it is ignored, so the battle is still playing.
    manager.doLastKill();
    manager.skipBattle();
    EXPECT_DOUBLE_EQ(mainSpeed(), 0.6);
    EXPECT_TRUE(manager.isPlaying());
    ASSERT_TRUE(screen.waitUntil([&] { return mainSpeed() == 2; }, 1));
    // Unlike the refused skip, this ends the battle at once, before another frame is drawn.
    manager.terminateBattle();
    EXPECT_EQ(spectator.ends, 1);
    awaitEnd();
}

TEST_F(Playback, AUnitThatCannotFallIsRebornAtOnce) {
    for (const int holdingBuff : {4, 7}) {
        const BuffData buff{.repBuffUID = 1, .buffConfId = holdingBuff, .target = kFoe, .user = kHero};
        // The order matters: the buff is added and executed before the death, so the unit is held
        // up when it dies. The rebirth must then set its health to 321 and clear the dying state
        // without waiting for a fall.
        playToEnd(with(duel(), {{AddBuff{buff}}, {ExecBuff{buff}}, {RoleDead{kFoe}}, {RoleReborn{kFoe, 321}}}));
        EXPECT_EQ(unit(kFoe).getHp(), 321);
        EXPECT_FALSE(unit(kFoe).attr().isDeading);
    }
}

TEST_F(Playback, AScriptWaitsForItsWindows) {
    // The spies are set before the battle starts, so the windows' openings are recorded and their
    // callbacks can be called by hand.
    const auto& story = spyOn(pop_story_view);
    const auto& hint = spyOn(Window<ScriptWindowArgs>{"pop_hint"});
    const ScriptCodeUI showHint{.action = "showex", .name = "pop_hint", .data = Json::object({{"page", 2}})};
    manager.startBattle(with(duel(), {script({{ScriptCodeStory{7}}, {showHint}})}));
    // Long enough for the script to run on if it did not wait; the second window must still be
    // unopened.
    screen.wait(8);
    ASSERT_EQ(story.opened.size(), 1U);
    EXPECT_EQ(story.opened[0].storyId, 7);
    EXPECT_TRUE(hint.opened.empty());

    story.opened[0].onClosed();
    screen.wait(3);
    ASSERT_EQ(hint.opened.size(), 1U);
    EXPECT_EQ(hint.opened[0].data["page"].asInt(), 2);
    // The second window holds the battle as well, until its own onDone is called.
    EXPECT_EQ(spectator.ends, 0);
    hint.opened[0].onDone();
    awaitEnd();
}

TEST_F(Playback, AScriptDoesNotWaitForWhatCannotEnd) {
    const ExpectedFaults faults;
    // A looping animation has no last frame, so waiting for it would stop the script for good; the
    // wait has to be dropped.
    const ScriptCodeRole endless{.action = "play", .uid = kHero, .id = "stand", .loop = true, .wait = true};
    playToEnd(with(duel(), {script({{ScriptCodeStory{1}},
                                    {ScriptCodeUI{.action = "show", .name = "pop_nowhere"}},
                                    {ScriptCodeScene{.who = "bgShow", .name = "effect", .wait = true}},
                                    {ScriptCodeRole{.action = "flip"}},
                                    {endless},
                                    {ScriptCodeOutCall{"done"}}})}));
    // The call is the last step of the script, so its arrival shows that each step before it let
    // go.
    EXPECT_THAT(spectator.calls, ElementsAre("done"));
}

TEST_F(Playback, TheEditorsLimitPausesAShow) {
    const BattleReport report = duel();
    manager.setSkillPlayToStage(10, 2);
    manager.startBattle(with(report, {{ledger.strike(kHero, 101, {{kFoe, 100}})}}));
    // The test ends in the pause and does not await an end. Stages 1 and 2 have been reported by
    // then, but the strike of 100 has not reached the foe, whose health is still 1000.
    ASSERT_TRUE(screen.waitUntil([&] { return manager.isBattlePaused(); }));
    EXPECT_THAT(spectator.stages, ElementsAre(1, 2));
    EXPECT_EQ(unit(kFoe).getHp(), 1000);
}

// BATTLE_STRIP=showcase_report ./dev test battle/playback draws that report's frames into build/battle.
TEST_F(Playback, DrawsAStripOfFrames) {
    const char* name = std::getenv("BATTLE_STRIP");
    if (!name) GTEST_SKIP();
    manager.startBattle(loadLocalReport(std::string("res/db/local_report/") + name));
    // Draws one picture every 0.4 until the end is reported, with no limit of its own. The number
    // is padded to three digits so the files sort in playing order.
    for (int frame = 0; spectator.ends == 0; ++frame) {
        screen.wait(0.4);
        screen.shot(fmt::format("build/battle/{:03}.png", frame));
    }
}

}  // namespace
}  // namespace cloudstep
