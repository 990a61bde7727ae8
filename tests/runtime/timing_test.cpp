#include <gtest/gtest.h>

#include "platform/clock.h"
#include "runtime/day_turn.h"
#include "runtime/model_base.h"
#include "runtime/server_time.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

struct Timing : testing::Test {
    void pass(double seconds) {
        clock.advance(seconds);
        timer().tick();
    }
    auto note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    ModelBase owner;
    std::string notes;
};

TEST_F(Timing, TimersRunInDueOrderThenQueueOrderWithFirstRunsAhead) {
    owner.timerAfter(2, note('d'));
    owner.timerAfter(1, note('b'));
    owner.timerAfter(1, note('c'));
    clock.advance(5);
    timer().repeats(1, owner.guard(note('a')), 2, true);
    pass(0);
    EXPECT_EQ(notes, "abcd");
    pass(5);
    pass(5);
    EXPECT_EQ(notes, "abcda");
}

TEST_F(Timing, AKeyReplacesAndCancelsAndTheOwnersEndSilences) {
    owner.timerAfter(2, "save", note('x'));
    pass(1);
    owner.timerAfter(2, "save", note('a'));
    owner.timerRepeats(1, "once", [this] { owner.cancelTimer("once"), notes += 'b'; });
    ModelBase().timerRepeats(1, "save", note('y'));
    pass(1.5);
    EXPECT_TRUE(owner.hasTimer("save"));
    pass(1.5);
    EXPECT_EQ(notes, "ba");
    EXPECT_EQ(timer().pendingCount(), 0U);
}

TEST_F(Timing, ZeroDelaysRunInTheSameTickYetCannotHangIt) {
    ExpectedFaults faults;
    owner.timerAfter(0, [] { fail("broken"); });
    owner.timerAfter(0, [this] { owner.timerAfter(0, note('b')); });
    owner.timerRepeats(0, note('a'));
    std::function<void()> again = [&] { owner.timerAfter(0, again); };
    again();
    pass(0);
    pass(0);
    EXPECT_EQ(notes, "aba");
    EXPECT_TRUE(faults.mention("broken"));
}

TEST_F(Timing, AStepThatAnswersFalseStopsItsChain) {
    const Callback<bool> onEnd = owner.guard([this](bool whole) { notes += whole ? '$' : '!'; });
    const auto step = [this](char item, size_t) { return notes += item, item != 'b'; };
    owner.stepCall(std::vector<char>{}, 1, step, {.endCall = onEnd});
    owner.stepCall(std::vector{'a', 'b', 'c'}, 1, step, {.firstRun = true, .endCall = onEnd});
    owner.stepCall(std::vector{'z'}, 2, step, {.endCall = onEnd});
    EXPECT_EQ(notes, "a");
    for (int second = 0; second < 4; ++second) pass(1);
    EXPECT_EQ(notes, "ab!z$");
}

TEST_F(Timing, AFiringWalksASnapshotInSubscriptionOrder) {
    Event<int> event;
    Owner leaving;
    event.subscribe(owner.guard([&](int) {
        event.unsubscribe(1);
        event.unsubscribe(2);
        leaving.retire();
        owner.addModelEvent(event, note('c'));
    }));
    owner.addModelEvent(event, [this](int value) { notes += std::to_string(value); });
    event.subscribe(leaving.guard(note('x')));
    event.fire(1);
    event.fire(2);
    EXPECT_EQ(notes, "1c");
}

TEST_F(Timing, TheServerClockRunsOnFromItsSynchronisation) {
    EXPECT_EQ(serverTime().getTimeStr("%Y年%m月%d日 %H:%M"), "2024年06月03日 12:00");
    const Date date = serverTime().getTimeDate();
    EXPECT_EQ(std::pair(date.wday, date.yday), std::pair(2, 155));
    EXPECT_EQ(serverTime().diffTime(serverTime().getDayTime(24)), 12 * kSecondsPerHour);

    serverTime().setSystemTime(1'000'000'000'000);
    clock.setWallMs(0);
    clock.advance(1.5);
    EXPECT_EQ(serverTime().getTime(), 1'000'000'001);
}

TEST_F(Timing, TheDayTurnsAtTheFirstTickOfEachMidnightButNotWhenTheClockIsSet) {
    // Heard first a day and a half after the clock was set.
    clock.setTimeOfDay(12, 0);
    serverTime();
    clock.advance(kSecondsPerDay + 12 * kSecondsPerHour - 1);
    std::vector<std::int64_t> turns;
    owner.addModelEvent(dayTurn().EVENT_DAY_TURNED, [&](std::int64_t day) { turns.push_back(day); });
    const std::int64_t midnight = serverTime().getDayTime(24);
    pass(0.999);
    EXPECT_TRUE(turns.empty());
    pass(0.001);
    pass(0.5);
    EXPECT_EQ(turns, std::vector{midnight});

    // A frame that the clock took three days to reach turns the day once.
    pass(3 * kSecondsPerDay);
    EXPECT_EQ(turns, (std::vector{midnight, midnight + 3 * kSecondsPerDay}));

    // The server's clock set past a midnight turns no day, nor one set back before a day that has turned.
    serverTime().setSystemTime((midnight + 5 * kSecondsPerDay - 1) * 1000);
    pass(0.5);
    serverTime().setSystemTime((midnight + 5 * kSecondsPerDay + 10) * 1000);
    pass(0.5);
    serverTime().setSystemTime((midnight + 3 * kSecondsPerDay - 1) * 1000);
    pass(2);
    EXPECT_EQ(turns.size(), 2U);
    serverTime().setSystemTime((midnight + 6 * kSecondsPerDay - 1) * 1000);
    pass(1);
    EXPECT_EQ(turns.back(), midnight + 6 * kSecondsPerDay);
    EXPECT_EQ(turns.size(), 3U);
}

TEST_F(Timing, CountdownsIgnoreTheTimeZone) {
    clock.setZoneOffset(5 * 3600 + 1800);
    EXPECT_EQ(serverTime().getTimeStr("%M:%S", 65), "31:05");
    EXPECT_EQ(countdownText(65, "%M:%S"), "01:05");
    EXPECT_EQ(countdownText(90061), "25:01:01");
    EXPECT_EQ(countdownText(90061, "%d天%H时"), "1天01时");
    EXPECT_EQ(countdownText(3 * 86400 + 3725, "%D天 %H:%M:%S"), "03天 01:02:05");
    EXPECT_EQ(countdownText(-5), "00:00:00");
    EXPECT_EQ(secToDay(-1), (DaySplit{0, 23, 59, 59}));
}

}  // namespace
}  // namespace cloudstep
