// The stage on its own, directed by hand: camps, units, buffs, texts, field, camera and audio.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/model_ui.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"
#include "runtime/config.h"
#include "support/screen/screen.h"
#include "support/unit/faults.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr int kBurn = 1;
constexpr int kDrain = 2;
constexpr int kFreeze = 4;
constexpr int kPetrify = 7;

// The tests count on what this member starts with: 1000 hp, so that a loss of 400 leaves the bar
// at 60, and a zhenQi of 2, so that a gain of 4 shows x6.
BattleMember member(int uid, int row) {
    return {.uid = UnitId(uid),
            .modelId = "110101",
            .posId = {row, 2},
            .quality = 1,
            .attributes = {{103, 1000}, {104, 1000}, {106, 2}},
            .name = "剑客",
            .isShowSingleSkill = true};
}

// Passes for a point less than half a unit away, so expected places can be written in whole
// numbers. The listener prints the real position when a check fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return arg.distance({x, y}) < 0.5F;
}

// Walks depth first, a node's own text before those of its children, so the result follows the
// order of the children. The ElementsAre checks on floating() rely on that order.
std::vector<std::string> textsIn(const Node& node) {
    std::vector<std::string> texts;
    if (const auto* text = dynamic_cast<const Text*>(&node)) texts.push_back(text->getString());
    for (const Node* child : node.getChildren()) {
        for (std::string& text : textsIn(*child)) texts.push_back(std::move(text));
    }
    return texts;
}

// Attackers 1 to 4 in rows 1 to 4, with 5 in a team behind them, and defender 11 in row 3.
class OnStage : public testing::Test, public Owner {
protected:
    OnStage() {
        // The change members are those doChangeRole brings on: 1 again under its own uid, and 9 in
        // the row of 2.
        const BattleTeam front{.members = {member(1, 1), member(2, 2), member(3, 3), member(4, 4)},
                               .changeMembers = {member(1, 1), member(9, 2)}};
        field.prepareBattle({.sceneId = 3001});
        // The second team is prepared but not called up here, so 5 waits off to the left of the
        // field until a test calls it.
        attacker.prepareBattle({front, {.members = {member(5, 1)}}}, {});
        stage.getDefender().prepareBattle({{.members = {member(11, 3)}}}, {});
        attacker.teamComeUp(1, 1, {}, false);
        stage.getDefender().teamComeUp(1, 1, {}, false);
        // Gives the walk-in time to end, so that each test starts with the units standing in their
        // slots.
        screen.wait(1);
    }

    // A uid the stage does not hold raises a Fault here, whereas Camp::getUnit answers with a null
    // pointer. Use the camp to check that a unit is gone.
    Unit& unit(int uid) { return stage.getUnit(UnitId(uid)); }
    // One counter serves all the callbacks a test hands out, so expectations on calls are running
    // totals unless the test resets it.
    Callback<> count() {
        return guard([this] { ++calls; });
    }
    std::vector<std::string> floating() { return textsIn(*field.getOutputNode()); }
    // The name has to exist in the unit's model, for the found node is dereferenced at once.
    Node& part(int uid, std::string_view name) { return *unit(uid).getModel().findByName(name); }
    float percent(int uid, std::string_view bar) { return static_cast<LoadingBar&>(part(uid, bar)).getPercent(); }
    std::string_view animation(int uid) { return unit(uid).getModel().getArmature().getAnimation(); }
    // The id marks one buff on the unit and confId its kind: two petrify buffs with ids 1 and 2
    // are two separate holds.
    void addAndTick(int uid, int id, int confId) {
        unit(uid).addBuff(id, confId, {});
        unit(uid).execBuff(id, {});
    }

    // Members are built in this order and destroyed in reverse. The stage is handed the map layer
    // and the listener, and the two references bind to parts of the stage, so none may move above
    // what it uses.
    Screen screen;
    IllustratedBattleListener listener;
    BattleStage stage{viewMgr().getMapLayer(), listener};
    BattleField& field = stage.getField();
    Camp& attacker = stage.getAttacker();
    int calls = 0;
};

// Rows lie 110 apart, from y 840 in row 1 to 620 in row 3. The defenders' x mirrors the attackers'
// about 360: 260 on one side, 460 on the other.
TEST_F(OnStage, TeamsWalkToTheirSlotsAndAreDrawnInDepthOrder) {
    // Odd rows stand in front, even ones behind.
    EXPECT_THAT(unit(1).getPosition(), IsAt(260, 840));
    EXPECT_THAT(unit(2).getPosition(), IsAt(155, 730));
    EXPECT_THAT(unit(11).getPosition(), IsAt(460, 620));
    EXPECT_THAT(unit(5).getPosition(), IsAt(-150, 840));
    // Near a target means 70 towards its enemy and 1 lower: 460 - 70 = 390 for the defender.
    // Behind an attacker is 70 the other way: 155 - 70 = 85.
    EXPECT_THAT(Location::getNearTargetPos(unit(11)), IsAt(390, 619));
    EXPECT_THAT(Location::getTargetBackPos(unit(2)), IsAt(85, 729));
    EXPECT_THAT(Location::getUnitSupportDeadPos(unit(11)), IsAt(710, 230));
    EXPECT_THAT(Location::getAttackerPos({3, 1}), IsAt(290, 620));
    EXPECT_THROW(Location::getUnitOutPos(unit(1), {7, 2}), Fault);
    EXPECT_THROW(unit(77), Fault);

    attacker.teamComeUp(2, 2, count(), true);
    stage.getUnitsMgr().startAutoOrder();
    screen.wait(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(unit(5).getPosition(), IsAt(48, 840)) << "behind both lines of the team that fights";
    std::vector<int> orders;
    // A smaller y is drawn later, and so in front: 1 and 5 at 840, 2 at 730, 11 and 3 at 620, 4 at
    // 510. Units of one height still get different orders, which leaves no ties and no gaps.
    for (const int uid : {1, 5, 2, 11, 3, 4}) orders.push_back(unit(uid).getModel().getLocalZOrder());
    EXPECT_THAT(orders, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(OnStage, AssistantsGatherBehindTheLeaderAndGoBack) {
    const std::vector assistants{&unit(4), &unit(2), &unit(3)};
    // Unit 4 is handed over first yet ends up farthest back: 2 stands 70 behind the leader's 275,
    // at 205, and 4 stands 140 behind, at 135.
    attacker.playLeaderComeOut(unit(1), assistants, count());
    screen.wait(1);
    EXPECT_THAT(unit(1).getPosition(), IsAt(275, 555));
    EXPECT_THAT(unit(2).getPosition(), IsAt(205, 556));
    EXPECT_THAT(unit(4).getPosition(), IsAt(135, 525));
    attacker.playLeaderComeBack(unit(1), assistants, count());
    screen.wait(1);
    EXPECT_THAT(unit(4).getPosition(), IsAt(155, 510));
    EXPECT_EQ(calls, 2);
}

TEST_F(OnStage, ARoleChangeLeavesOneUnitEvenUnderTheSameUidOrWhenSkipped) {
    // A weak reference shows when the old unit is destroyed. The uid cannot tell, since the
    // newcomer answers to the same one.
    const Weak<Unit> old = unit(1);
    attacker.doChangeRole(UnitId(1), UnitId(1), count());
    screen.wait(1.4);
    // The old unit stays the one found under the uid until the exchange happens, between 1.4 and
    // 1.9 seconds after the start.
    EXPECT_EQ(&unit(1), old.get());
    screen.wait(0.5);
    EXPECT_FALSE(old);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(unit(1).getPosition(), IsAt(260, 840));

    attacker.doChangeRole(UnitId(2), UnitId(9), count());
    screen.wait(0.5);
    // The second change is cut off halfway, so its callback never comes and calls stays at 1. It
    // is showBattleEnd that brings the camp to the final line-up: 2 is gone, and 1, 3, 4, 5 and 9
    // make five.
    stage.terminateBattle();
    attacker.showBattleEnd({.members = {member(1, 1), member(9, 2)}});
    screen.wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(attacker.getUnit(UnitId(2)), nullptr);
    EXPECT_EQ(attacker.getUnits().size(), 5u);
}

TEST_F(OnStage, SegmentsShowNumbersAndMoveTheBars) {
    // A change of zero floats no number. A loss is written without its sign, a gain with a plus.
    unit(1).showHurt({.hp = 0});
    unit(1).showHurt({.hp = -400});
    unit(2).showHurt({.hp = 5});
    unit(3).showHurt({.type = HURT_TYPE::BAO_JI, .hp = -1500});
    EXPECT_THAT(floating(), ElementsAre("400", "+5", "1500"));
    // A number rises from above the head bar, and leaves the name readable.
    const Node& number = *field.getOutputNode()->ownedNodes().front();
    EXPECT_GT(number.getWorldPosition().y - 20, part(1, "name").getWorldBox().maxY());
    // A blow beyond the remaining hp still shows its full 1500, but hp stops at 0. Likewise the
    // gain of 5 on a full unit leaves the bar at 100.
    EXPECT_EQ(unit(3).getHp(), 0);
    EXPECT_EQ(percent(2, "hpBar"), 100);
    EXPECT_EQ(percent(1, "hpBar"), 60);
    // The hpBar falls at once while the midBar stays at the old value and catches up later, which
    // makes the loss visible.
    EXPECT_EQ(percent(1, "midBar"), 100);
    screen.wait(1.5);
    EXPECT_EQ(percent(1, "midBar"), 60);
    EXPECT_THAT(floating(), ElementsAre());

    unit(2).setShield(300);
    // The shield takes its share off the hp bar: (1000 - 300) / 1000 gives 70.
    EXPECT_EQ(percent(2, "hpBar"), 70);

    // Locked hp still floats its numbers but is not reduced. The third number pushes out the
    // first, so a quick series keeps the two latest.
    attacker.lockHp(true);
    for (const int change : {-1, -2, -3}) unit(4).showHurt({.hp = change});
    EXPECT_THAT(floating(), ElementsAre("2", "3"));
    EXPECT_EQ(unit(4).getHp(), 1000);

    ExpectedFaults faults;
    unit(11).showHurt({.type = HURT_TYPE::SAN_BI, .hp = -5});
    EXPECT_TRUE(faults.mention("闪避不应该扣血:"));
    // Only the attackers' hp is locked, so the 1000 of this defender shows that the loss itself
    // was refused.
    EXPECT_EQ(unit(11).getHp(), 1000);
}

TEST_F(OnStage, WhatRisesOverAUnitLeavesItsNameAndBarsReadable) {
    Output& output = stage.getOutput();
    UnitModel& model = unit(2).getModel();
    const std::pair<const char*, std::function<void()>> shows[] = {
        {"a blow", [&] { unit(2).showHurt({.hp = -400}); }},
        {"a crit", [&] { unit(2).showHurt({.type = HURT_TYPE::BAO_JI, .hp = -1500}); }},
        {"a total", [&] { output.showAllHurt(model, -2400); }},
        {"an attribute bonus", [&] { output.showModelAttrAdd(model, 120); }},
        {"a word over the head", [&] { output.showBuffImage(model, "dingshen", 4); }},
        {"a word on the body", [&] { output.showBuffImage(model, "dingshen", 6); }},
    };
    const auto& name = static_cast<const Text&>(part(2, "name"));
    // The area to keep free joins the drawn bounds of the name, not the box of its node, with the
    // hp bar, both in world coordinates.
    const Rect head = name.toWorld().apply(name.getTextBounds()).united(part(2, "hpBar").getWorldBox());
    for (const auto& [what, show] : shows) {
        show();
        // Looks at the moment of the show and then at each tenth of a second up to 0.9, because a
        // text may start clear of the head and drift across it.
        for (int frame = 0; frame < 10; ++frame, screen.wait(0.1)) {
            for (const auto& text : field.getOutputNode()->ownedNodes()) {
                // A text below half opacity counts as faded out and may overlap.
                if (text->getOpacity() < 128) continue;
                for (const auto& piece : text->ownedNodes()) {
                    EXPECT_FALSE(piece->getWorldBox().intersects(head)) << what << " at tenth " << frame;
                }
            }
        }
        // Lets the texts of this show disappear, so that they are not blamed on the next one.
        screen.wait(2);
    }
}

TEST_F(OnStage, ZhenQiIsCountedFromFourUnlessTheQishiMarkShows) {
    const auto& counter = static_cast<Text&>(part(1, "zhenQiCount"));
    EXPECT_FALSE(counter.isVisible());
    // 2 to start with and 4 more make the x6 below; the starting 2 alone shows no counter.
    unit(1).alterZhenQi(4);
    EXPECT_TRUE(counter.isVisible());
    EXPECT_EQ(counter.getString(), "x6");
    unit(1).attr().isLead = true;
    attacker.alterQiShiData(500, 100);
    EXPECT_FALSE(counter.isVisible());
    // Taking 9 from 6 stops at 0 instead of going negative.
    unit(1).alterZhenQi(-9);
    EXPECT_EQ(unit(1).getZhenQi(), 0);
}

TEST_F(OnStage, OverlappingKnockBacksReturnToTheSlot) {
    // Each blow lasts 0.3 seconds but the next comes after 0.1, so it strikes a unit that is
    // already displaced. A return aimed at the place where the blow landed would leave the unit
    // beside its slot.
    for (int blow = 0; blow < 3; ++blow) {
        unit(11).hitMoveOff({30, 0}, 0.3, true);
        screen.wait(0.1);
    }
    screen.wait(0.5);
    EXPECT_THAT(unit(11).getPosition(), IsAt(460, 620));
}

TEST_F(OnStage, AKillingBlowFellsAUnitAndOnlyItsDeathFadesIt) {
    unit(1).showHurt({.hp = -1000});
    unit(1).hit("hurt_1", 0.2);
    screen.wait(0.4);
    EXPECT_EQ(animation(1), "death");
    // Asked for during the fall, the callback has to wait for the animation to end. The fall alone
    // leaves the unit opaque; it is runDie that fades it and takes it off the field.
    unit(1).afterDeath(count());
    EXPECT_EQ(calls, 0);
    screen.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unit(1).getModel().getOpacity(), 255);
    unit(1).runDie();
    screen.wait(1.2);
    EXPECT_EQ(unit(1).getModel().getOpacity(), 0);
    EXPECT_FALSE(unit(1).isComeUp());

    // Revived in mid-fall, the end of the replaced animation must not fade it.
    unit(2).runDie();
    screen.wait(0.2);
    unit(2).runReborn();
    // Longer than the 1.2 seconds a death needed above to fade the unit, so a leftover of the
    // first animation would show by now.
    screen.wait(2);
    EXPECT_EQ(unit(2).getModel().getOpacity(), 255);
}

TEST_F(OnStage, AHeldOrFrozenUnitStillDiesAndRevivesWithoutAWait) {
    for (const auto& [uid, buff] : {std::pair{1, kFreeze}, {2, kPetrify}}) {
        addAndTick(uid, 1, buff);
        unit(uid).runDie();
        unit(uid).afterDeath(count());
        // No time passes before this check: for a held unit afterDeath calls back at once. The
        // exchange resets the counter, so each round expects 1 again.
        EXPECT_EQ(std::exchange(calls, 0), 1);
        EXPECT_FALSE(unit(uid).attr().isDeading);
        screen.wait(1.2);
        EXPECT_EQ(unit(uid).getModel().getOpacity(), 0);
    }
}

TEST_F(OnStage, APetrifiedUnitStandsAgainOnlyWhenItsLastHoldGoes) {
    addAndTick(1, 1, kPetrify);
    addAndTick(1, 2, kPetrify);
    // Adding an id the unit already has does not make a second icon, so two remain.
    unit(1).addBuff(2, kPetrify, {});
    EXPECT_EQ(part(1, "buffs").getChildrenCount(), 2);
    unit(1).execBuff(2, {});
    unit(1).delBuff(1, {});
    EXPECT_NE(animation(1), "stand");
    // The icon that is left moves up to the first place.
    EXPECT_THAT(part(1, "buffs").getChildren().at(0)->getPosition(), IsAt(0, 0));
    unit(1).delBuff(2, {});
    EXPECT_EQ(animation(1), "stand");

    ExpectedFaults faults;
    unit(1).delBuff(2, {});
    EXPECT_TRUE(faults.mention("删除一个不存在的buff:2"));
}

TEST_F(OnStage, BuffsWaitForAWalkBackAndAStealArrivesLater) {
    // Between these two calls the unit is walking back and its buffs are held over: the loss of
    // 300 is applied when the walk ends, taking 1000 to 700.
    unit(1).afterPkWillMoveBack();
    unit(1).addBuff(1, kBurn, {});
    unit(1).execBuff(1, {.buffDataType = BUFF_DATA_TYPE::HP, .data = BuffChange{.hp = -300}});
    EXPECT_EQ(unit(1).getHp(), 1000);
    unit(1).afterPkMoveBacked();
    EXPECT_EQ(unit(1).getHp(), 700);

    unit(11).addBuff(2, kDrain, {});
    // The victim pays its 100 at once, but the user's gain is only credited within the next 0.6
    // seconds, taking unit 1 from 700 to 800.
    unit(11).execBuff(2, {.user = UnitId(1),
                          .buffDataType = BUFF_DATA_TYPE::TOU_HP,
                          .data = BuffChange{.hp = -100},
                          .userData = BuffChange{.hp = 100}});
    EXPECT_EQ(unit(11).getHp(), 900);
    EXPECT_EQ(unit(1).getHp(), 700);
    screen.wait(0.6);
    EXPECT_EQ(unit(1).getHp(), 800);
}

TEST_F(OnStage, PreShowsRevealTheirPortraitsAndCallBackOnce) {
    field.playHeTiPreShow(301, unit(1), unit(2), count());
    screen.wait(1.6);
    const Node* portrait = field.getSkillPreShowNode()->findByName("imgPortrait");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getOpacity(), 255);
    EXPECT_GT(portrait->getWorldPosition().x, 400);
    screen.wait(2);
    field.playZhenQiSkillPreShow(201, unit(1), count());
    screen.wait(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(field.getSkillPreShowNode()->getChildrenCount(), 0);
}

TEST_F(OnStage, TerminatingDropsTimersAndShakesButKeepsTheUnits) {
    field.timerAfter(0.5, count());
    field.playShake({.offX = 20, .time = 1});
    screen.wait(0.1);
    EXPECT_GT(field.getView().getPositionX(), 5);
    stage.terminateBattle();
    unit(1).showHurt({.hp = -1});
    field.playStartEffect();
    // Outlasts both the timer of 0.5 and the shake of 1 second, so either would have shown itself
    // had it survived.
    screen.wait(1.5);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(field.getView().getPosition(), IsAt(0, 0));
    EXPECT_TRUE(unit(1).getModel().isShown());
}

TEST_F(OnStage, TheCameraPansWithinItsZoomAndIsResetByTheCleanUp) {
    stage.getCamera().scaleToUnit(UnitId(1), 1.5, 0.5, {}, {}, count());
    screen.wait(0.7);
    EXPECT_EQ(calls, 1);
    // The view shifts by what brings the unit's (260, 840) to (360, 640): 100 to the right and 200
    // down.
    EXPECT_THAT(field.getView().getPositionX(), FloatNear(100, 6));
    EXPECT_THAT(field.getView().getPositionY(), FloatNear(-200, 10));

    stage.getCamera().scaleToUnit(UnitId(11), 2, 1, {}, {}, count());
    screen.wait(0.3);
    // Cut off 0.3 seconds into a pan of 1 second, so its callback must not come and calls stays at
    // 1.
    stage.terminateBattle();
    stage.cleanBattleData();
    screen.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(field.getRootView().getScale(), 1);
    EXPECT_THAT(field.getView().getPosition(), IsAt(0, 0));
}

// A scene show played again and again, as a script's scenes play it, hears each play to its end and then lets it go.
TEST(SceneShows, EachPlayCallsBackOnceAndIsLetGoWhenItEnds) {
    Screen screen;
    Owner owner;
    IllustratedBattleListener listener;
    BattleStage stage{viewMgr().getMapLayer(), listener};
    BattleField& field = stage.getField();
    field.prepareBattle({.sceneId = 3001, .bgShowFile = "5001", .preShowFile = "5001"});
    // Each callback captures a copy of this pointer, so its use count tells how many callbacks are
    // still alive. At the end only the local one may be left, which makes 1.
    const auto held = std::make_shared<int>();
    int ended = 0;
    const auto play = [&](bool background) {
        Callback<> onEnd = owner.guard([&ended, held] { ++ended; });
        if (background) return field.playBgShow("effect", false, onEnd);
        field.playPreShow("effect", false, onEnd);
    };
    for (int round = 0; round < 20; ++round) {
        play(round % 2 == 0);
        // Every third play replaces the one before it while that still plays.
        if (round % 3 != 0) screen.wait(1.2);
    }
    screen.wait(2);
    EXPECT_EQ(ended, 20);
    EXPECT_EQ(held.use_count(), 1) << "plays that ended still hold their callbacks";
}

// Reports its one handle as playing and never runs the callback, so the manager goes on treating
// the sound as live. Seeks are kept as floats to compare exactly with float literals.
struct SeekRecorder : AudioDevice {
    AudioHandle play(const std::string&, bool, double, Callback<AudioHandle>) override { return 1; }
    AudioState state(AudioHandle) const override { return AudioState::Playing; }
    void seek(AudioHandle, double seconds) override { seeks.push_back(static_cast<float>(seconds)); }
    std::vector<float> seeks;
};

TEST(BattleAudio, AListedSoundIsSetToOneSeekPointAStep) {
    Services services;
    const SeekRecorder& device = services.provide<AudioDevice, SeekRecorder>();
    audio().initAll();
    dbMgr().replaceTable("audio_config", R"([{"id": 7, "value": [15, 45]}])");
    AudioMgr sounds;
    sounds.playSound(7);
    sounds.update(0.5);
    EXPECT_THAT(device.seeks, ElementsAre());
    // A long step still makes a single seek. The two seek points stand in the ratio of the listed
    // values, 15 to 45 as 0.575 to 1.725, and once both are used further steps add none.
    sounds.update(2);
    EXPECT_THAT(device.seeks, ElementsAre(0.575F));
    for (int step = 0; step < 3; ++step) sounds.update(1);
    EXPECT_THAT(device.seeks, ElementsAre(0.575F, 1.725F));
}

}  // namespace
}  // namespace cloudstep
