/*
 * Drives press locks with a clock moved by hand: a lock once taken refuses further presses until
 * its time is up, it is released, or its owner retires.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "runtime/model_base.h"
#include "ui/press_lock.h"

namespace cloudstep {
namespace {

struct PressLocks : testing::Test {
    void pass(double seconds) {
        clock.advance(seconds);
        // Moving the clock ends no lock by itself; the timers have to run.
        timer().tick();
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    ModelBase owner;
};

TEST_F(PressLocks, APressHoldsTheLockForItsTimeAndARefusedOneDoesNotProlongIt) {
    PressLock lock{owner, "page", 0.3};
    EXPECT_TRUE(lock.take());
    EXPECT_FALSE(lock.take());
    pass(0.2);
    EXPECT_FALSE(lock.take());
    // 0.2 and 0.1 make the full 0.3. Had the refused press started the time again, the lock would
    // last until 0.5.
    pass(0.1);
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(lock.take());

    lock.release();
    EXPECT_TRUE(lock.take());
    pass(0.2);
    // Unlike a refused take, hold starts the time anew: held from 0.2, the lock is still on at 0.4
    // and free at 0.5.
    lock.hold();
    pass(0.2);
    EXPECT_TRUE(lock.held());
    pass(0.1);
    EXPECT_TRUE(lock.take());
}

TEST_F(PressLocks, AZeroLockHoldsUntilTheTimersRunAndLocksOfOneOwnerAreApart) {
    PressLock tap{owner, "tap", 0};
    PressLock tip{owner, "tip", 1};
    EXPECT_TRUE(tap.take());
    EXPECT_FALSE(tap.take());
    EXPECT_TRUE(tip.take());
    pass(0);
    EXPECT_TRUE(tap.take());
    EXPECT_TRUE(tip.held());
    tip.release();
    EXPECT_TRUE(tap.held());
}

TEST_F(PressLocks, ALockEndsWithItsOwner) {
    auto part = std::make_unique<ModelBase>();
    PressLock lock{*part, "page", 5};
    EXPECT_TRUE(lock.take());
    part->retire();
    EXPECT_FALSE(lock.held());
    pass(5);
    EXPECT_EQ(timer().pendingCount(), 0U);
}

}  // namespace
}  // namespace cloudstep
