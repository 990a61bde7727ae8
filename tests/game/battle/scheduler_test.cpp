/*
 * Checks how the battle Scheduler cuts frame time into steps and passes it to its targets. A
 * recording target collects the slices of single frames, and scene nodes bound to a nested
 * scheduler show how speeds and pauses combine.
 */
#include "game/battle/stage/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr double kStep = Scheduler::kStepLength;

struct Recorder final : UpdateTarget {
    void update(double seconds) override { slices.push_back(seconds); }
    std::vector<double> slices;
};

TEST(BattleScheduler, StepsAreBoundedAndAHitchIsDropped) {
    struct Case {
        double speed;
        std::vector<double> frames;
        std::vector<double> slices;
    };
    const Case cases[] = {
        {1, {1.0 / 60}, {1.0 / 60}},
        {2, {kStep}, {kStep, kStep}},
        {1, {0.05, 0}, {kStep, 0.05 - kStep}},
        {1, {0.19}, {kStep, kStep, kStep, kStep, kStep}},
        {1, {0.21, 0}, {}},
        {2, {0.15, 0.01}, {0.02}},
    };
    for (const Case& given : cases) {
        Recorder target;
        Scheduler scheduler({&target});
        scheduler.setSpeed(given.speed);
        for (const double frame : given.frames) scheduler.update(frame);
        EXPECT_THAT(target.slices, Pointwise(DoubleNear(1e-9), given.slices));
    }
}

TEST(BattleScheduler, BoundNodesRunAtBothSpeedsAndStandStillInAPause) {
    Services services;
    Scheduler inner;
    Scheduler outer({&inner});
    outer.registerForDefaultSchedler();
    outer.setSpeed(2);
    inner.setSpeed(1.5);
    Node& bound = inner.setupSchedAndActionMgr([]() -> Node& { return stage().add(); });
    Node& free = stage().add();
    for (Node* node : {&bound, &free}) node->runAction(act::moveBy(10, {1000, 0}));
    const auto runASecond = [] {
        for (int frame = 0; frame < 60; ++frame) stage().step(1.F / 60);
    };

    // The speeds multiply: 100 a second * 2 * 1.5 = 300. Pausing the outer scheduler also stops
    // the inner one, while the free node reaches 200 after two seconds.
    runASecond();
    EXPECT_NEAR(bound.getPositionX(), 300, 4);
    outer.pause();
    runASecond();
    EXPECT_NEAR(bound.getPositionX(), 300, 4);
    EXPECT_NEAR(free.getPositionX(), 200, 4);
}

}  // namespace
}  // namespace cloudstep
