/*
 * Runs actions on a node of the real stage and checks where the node ends up and which callbacks
 * came, in what order. Callbacks append a letter to a shared log, so one string shows order,
 * repeats and omissions. Time passes only when a test steps the stage or updates a scheduler
 * itself, which makes the expected positions exact sums. Starting an action does nothing by
 * itself: its first effect comes with the next step. The last test checks the easing curves alone,
 * without a stage.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/easing.h"
#include "engine/scene/motion.h"
#include "engine/scene/node_motion.h"
#include "engine/scene/stage.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

// Members are initialised in the order declared, so `services` has to stay ahead of `node`, whose
// initialiser already asks for the stage.
class Actions : public testing::Test {
protected:
    // By default 60 frames make one second. A test passes longer `seconds` to see what a single
    // large step does.
    void run(int frames, float seconds = 1.F / 60) {
        for (int i = 0; i < frames; ++i) {
            stage().step(seconds);
            stage().endFrame();
        }
    }
    act::Action note(char mark) {
        return act::call(owner.guard([this, mark] { log += mark; }));
    }

    Services services;
    Owner owner;
    Node& node = stage().add();
    std::string log;
};

// The values are compared exactly, though the easing swings past its target on the way. The turn
// is half as long as the rest and must hold its end value, and going from 350 to 10 must read 10,
// not 370. 59 frames are too few and the 60th ends it.
TEST_F(Actions, EndExactlyOnTheirTargetsAndOnTimeEvenWhenHidden) {
    node.setVisible(false);
    node.setPosition(0.1F, 7.7F);
    node.setRotation(350);
    node.runAction(act::easeElasticOut(
        act::spawn(act::moveTo(1, {33.3, -9.1}), act::scaleTo(1, -2, 3), act::rotateTo(0.5, 10), act::fadeTo(1, 40))));
    run(59);
    EXPECT_EQ(node.getNumberOfRunningActions(), 1);
    run(1);
    EXPECT_EQ(node.getNumberOfRunningActions(), 0);
    EXPECT_EQ(node.getPosition(), Vec2(33.3, -9.1));
    EXPECT_EQ(node.getScaleX(), -2);
    EXPECT_EQ(node.getRotation(), 10);
    EXPECT_EQ(node.getOpacity(), 40);
}

// Each adds its own change instead of setting the position. At half time x is 50 + 10 = 60, and y
// is 50 from the top of the jump plus 8 from the finished curve. At the end the jump is back at 0,
// leaving (120, 8).
TEST_F(Actions, ConcurrentMovesAddUp) {
    node.runAction(act::moveTo(1, {100, 0}));
    node.runAction(act::jumpBy(1, {20, 0}, 50));
    node.runAction(act::bezierBy(0.5, {}, {0, 300}, {0, 8}));
    run(30);
    EXPECT_NEAR(node.getPositionX(), 60, 0.01);
    EXPECT_NEAR(node.getPositionY(), 58, 0.01);
    run(30);
    EXPECT_NEAR(node.getPosition().distance({120, 8}), 0, 0.01);
}

// The step of 0.55 s is passed on through the sequence: three beats use 0.3 s, two of the endless
// ones 0.2 s, and the last 0.05 s moves half a beat, so x is 30 + 20 + 5.
TEST_F(Actions, ALongStepLosesNoCallAndNoTime) {
    const act::Action beat = act::sequence(act::moveBy(0.1, {10, 0}), note('b'));
    node.runAction(act::sequence(note('a'), act::repeat(beat, 3), note('c'), act::repeatForever(beat)));
    EXPECT_EQ(log, "");
    run(1, 0.55F);
    EXPECT_EQ(log, "abbbcbb");
    EXPECT_NEAR(node.getPositionX(), 55, 0.01);
}

// A call takes no time, so repeating it until the step is used up would never end.
TEST_F(Actions, AnInstantRepeatedForEverHappensOnceAStep) {
    node.runAction(act::repeatForever(note('x')));
    run(3);
    EXPECT_EQ(log, "xxx");
}

// The curve goes beyond 1 and falls back, so progress passes the end of the move, where 'x' waits,
// more than once.
TEST_F(Actions, AnOvershootingEasingCallsOnce) {
    node.runAction(act::easeElasticOut(act::spawn(act::sequence(act::moveBy(1, {10, 0}), note('x')), note('y'))));
    run(60);
    EXPECT_EQ(log, "yx");
    EXPECT_NEAR(node.getPositionX(), 10, 0.01);
}

// Stopping tag 5 from inside drops the rest of the sequence, so '!' never comes. The new action
// takes the same tag but is not run in the step that started it, hence the empty log after one
// frame.
TEST_F(Actions, ACallbackMayStopItsActionAndStartAnotherWhichWaitsAStep) {
    node.runAction(act::sequence(act::call(owner.guard([&] {
                                     node.stopActionByTag(5);
                                     node.runAction(note('n'), 5);
                                 })),
                                 note('!')),
                   5);
    run(1);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(node.hasAction(5));
    run(1);
    EXPECT_EQ(log, "n");
}

// What follows removeSelf at once still runs, but the delay outlasts the node: after half a second
// the handle is empty and '!' has not come.
TEST_F(Actions, ACallAfterRemoveSelfStillComes) {
    const Weak<Node> handle(node);
    node.runAction(act::sequence(act::removeSelf(), note('r'), act::delay(0.1), note('!')));
    run(30);
    EXPECT_FALSE(handle);
    EXPECT_EQ(log, "r");
}

// A plain node has no progress to change, so the first action fails. Two steps give one report, so
// it is not tried again.
TEST_F(Actions, AFailingOneIsReportedAndTheOthersGoOn) {
    ExpectedFaults faults;
    node.runAction(act::progressTo(1, 50));
    node.runAction(note('x'));
    run(2);
    EXPECT_EQ(faults.texts.size(), 1U);
    EXPECT_EQ(log, "x");
}

// 30 frames pass but only the last 10 count, at 60 points a second. `node` stays valid while
// detached because `kept` owns it.
TEST_F(Actions, WaitWhilePausedOrOffTheStage) {
    node.runAction(act::moveBy(1, {60, 0}));
    node.pause();
    run(10);
    node.resume();
    auto kept = node.detach();
    run(10);
    stage().addChild(std::move(kept));
    run(10);
    EXPECT_NEAR(node.getPositionX(), 10, 0.01);
}

// The inner scope ends before `bound` is made, so the outer one must be in force again. Nothing
// but the test updates `slow`, so `bound` stands still through run(60), then one second at half
// speed moves it 30. Both nodes have the same parent, so the scheduler does not come from there.
TEST_F(Actions, ANodeKeepsTheSchedulerItWasMadeUnder) {
    const auto slow = std::make_shared<NodeScheduler>();
    slow->setTimeScale(0.5F);
    Node* bound = nullptr;
    {
        SchedulerScope outer(slow);
        { SchedulerScope inner(std::make_shared<NodeScheduler>()); }
        bound = &node.add();
    }
    Node& unbound = node.add();
    for (Node* each : {bound, &unbound}) each->runAction(act::moveBy(1, {60, 0}));
    run(60);
    EXPECT_EQ(bound->getPositionX(), 0);
    slow->update(1);
    EXPECT_EQ(bound->getPositionX(), 30);
    EXPECT_EQ(unbound.getPositionX(), 60);
}

TEST_F(Actions, TellHowLongTheyHaveStillToGoLeavingOutWhatRepeatsForEver) {
    EXPECT_EQ(node.timeLeftMoving(), 0);
    node.runAction(act::sequence(act::moveBy(0.5, {10, 0}), act::fadeOut(0.25)));
    node.runAction(act::repeatForever(act::rotateBy(1, 360)));
    node.runAction(act::repeat(act::scaleBy(0.25, 2), 2));
    run(15);
    EXPECT_NEAR(node.timeLeftMoving(), 0.5, 1e-4);
    run(30);
    EXPECT_NEAR(node.timeLeftMoving(), 0, 1e-4);
    node.stopAllActions();
    node.runAction(act::fadeIn(1));
    node.stopAllActions();
    EXPECT_EQ(node.timeLeftMoving(), 0);
}

// Only what changes where a node stands, its size, scale or turn moves it, while it runs; a tween is taken to.
TEST_F(Actions, TellWhetherTheyMoveTheNode) {
    // A group counts as moving if any part of it does, even one still waiting behind a delay, and
    // an instant such as place() counts until it has run.
    const std::pair<act::Action, bool> cases[] = {
        {act::moveBy(1, {1, 0}), true},
        {act::easeSineOut(act::scaleTo(1, 2)), true},
        {act::rotateBy(1, 90), true},
        {act::flip(1, 0, 90), true},
        {act::place({1, 1}), true},
        {act::tween(1, owner.guard([](float) {})), true},
        {act::sequence(act::delay(1), act::jumpBy(1, {0, 0}, 10)), true},
        {act::spawn(act::fadeIn(1), act::bezierBy(1, {}, {}, {1, 1})), true},
        {act::fadeIn(1), false},
        {act::tintTo(1, Color::white), false},
        {act::blink(1, 3), false},
        {act::delay(1), false},
        {act::call(owner.guard([] {})), false},
        {act::tweenInPlace(1, owner.guard([](float) {})), false},
        {act::sequence(act::delay(1), act::call(owner.guard([] {})), act::show(), act::hide()), false},
    };
    for (const auto& [action, moves] : cases) {
        Node& each = node.add();
        each.runAction(action);
        EXPECT_EQ(runningMotion(each).once, moves);
        // 2.5 s, longer than the longest case, which is a one-second delay and a one-second jump.
        run(150);
        EXPECT_FALSE(runningMotion(each).once) << "once it has ended";
    }
    node.runAction(act::repeatForever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    EXPECT_FALSE(runningMotion(node).forever);
    node.runAction(act::repeatForever(act::rotateBy(1, 360)));
    EXPECT_TRUE(runningMotion(node).forever);
    EXPECT_FALSE(runningMotion(node).once);
    const std::unique_ptr<Node> copy = node.clone();
    EXPECT_FALSE(runningMotion(*copy).forever) << "a clone runs no actions";
    node.stopAllActions();
    EXPECT_FALSE(runningMotion(node).forever);
}

// One step of 0.5 s makes several calls due. They are given out of order and come by time, with
// the two at 0.2 in the order they were added; the one at 1 s is not yet due.
TEST_F(Actions, DelayedCallsComeInOrderOfTime) {
    for (const auto& [seconds, mark] : {std::pair{0.2, 'c'}, {0, 'a'}, {0.1, 'b'}, {0.2, 'd'}, {1, '!'}}) {
        stage().scheduler().callAfter(seconds, owner.guard([this, mark = mark] { log += mark; }));
    }
    run(1, 0.5F);
    EXPECT_EQ(log, "abcd");
}

TEST(Easing, CurvesRunFromZeroToOne) {
    for (const char* family : {"sine", "quad", "expo", "back", "elastic"}) {
        for (const char* way : {"In", "Out", "InOut"}) {
            const easing::Curve curve = easing::byName(std::string(family) + way);
            EXPECT_NEAR(curve(0), 0, 1e-6) << family << way;
            EXPECT_NEAR(curve(1), 1, 1e-6) << family << way;
        }
    }
    // The back curve is meant to pass its target before settling on it.
    EXPECT_GT(easing::backOut(0.7F), 1);
    EXPECT_FLOAT_EQ(easing::rateIn(0.25F, 0.5F), 0.5F);
}

}  // namespace
}  // namespace cloudstep
