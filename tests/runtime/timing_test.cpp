#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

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

TEST_F(Timing, TheQueueTellsWhenItsFirstItemFallsDue) {
    EXPECT_FALSE(timer().nextDue());
    owner.timerAfter(2, note('b'));
    owner.timerAfter(0.5, note('a'));
    EXPECT_EQ(timer().nextDue(), clock.nowMs() + 500);
    pass(0.5);
    EXPECT_EQ(timer().nextDue(), clock.nowMs() + 1500);
    pass(1.5);
    EXPECT_EQ(notes, "ab");
    EXPECT_FALSE(timer().nextDue());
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
    // And on while the machine sleeps, though its steady clock stands.
    clock.sleep(8 * kSecondsPerHour);
    EXPECT_EQ(serverTime().getTime(), 1'000'000'001 + 8 * kSecondsPerHour);
}

// The steady clock stands while the machine sleeps, where the server's clock runs on: a timer aimed at a moment of the
// server's runs at the first tick at that moment, even after a sleep, and one that counts a span counts only the time
// awake.
TEST_F(Timing, AMomentOfTheServersClockIsMetAfterASleepWhereASpanCountsTheTimeAwake) {
    const std::int64_t at = serverTime().getTime() + 300;
    const auto met = [this](char letter, std::int64_t moment) {
        return [this, letter, moment] { notes += serverTime().getTime() >= moment ? letter : '!'; };
    };
    owner.timerAt(at, met('m', at));
    owner.timerAfter(300, note('s'));
    owner.timerAt(at + 60, "later", met('l', at + 60));
    owner.timerAt(at - 400, met('p', at - 400));
    pass(0);
    EXPECT_EQ(notes, "p") << "a moment passed runs at once";
    pass(30);
    clock.sleep(240);
    pass(29.9);
    EXPECT_EQ(notes, "p");
    pass(0.1);
    EXPECT_EQ(notes, "pm");
    // A second sleep, while the next moment waits.
    clock.sleep(50);
    pass(9.9);
    EXPECT_EQ(notes, "pm");
    pass(0.1);
    EXPECT_EQ(notes, "pml");
    pass(229.9);
    EXPECT_EQ(notes, "pml");
    pass(0.1);
    EXPECT_EQ(notes, "pmls");
    EXPECT_EQ(timer().pendingCount(), 0U);
}

// A wait that the server's clock reckons is a timer at its moment: no span timer is given one, which a sleep would
// make late.
TEST(Timers, AreNotGivenAWaitReckonedFromTheServersClock) {
    namespace fs = std::filesystem;
    const std::set<std::string, std::less<>> spans{"timerAfter", "timerRepeats", "after", "repeats", "startNamed"};
    const std::regex reckoned(R"(\bnow\b|\b(getTime|getDayTime|getMilliTime|serverNow|serverTime)\()");
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    size_t read = 0;
    for (const auto& entry : fs::recursive_directory_iterator("src")) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || !(path.ends_with(".cpp") || path.ends_with(".h"))) continue;
        std::ifstream file(entry.path());
        const std::string source(std::istreambuf_iterator<char>(file), {});
        ++read;
        for (size_t at = source.find('('); at != std::string::npos; at = source.find('(', at + 1)) {
            size_t name = at;
            while (name > 0 && isNamePart(source[name - 1])) --name;
            if (!spans.contains(std::string_view(source).substr(name, at - name))) continue;
            // The wait: the first argument, as far as a comma, or the end of the statement.
            const std::string wait = source.substr(at + 1, source.find_first_of(",;", at) - at - 1);
            if (!std::regex_search(wait, reckoned)) continue;
            const auto line = std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(name), '\n') + 1;
            ADD_FAILURE() << path << ":" << line << ": " << source.substr(name, at - name) << "(" << wait;
        }
    }
    EXPECT_GT(read, 1000u);
}

TEST_F(Timing, TheDayTurnsAtTheFirstTickOfEachMidnightOnceHoweverManyItPassed) {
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
}

// The day turns at each midnight of the server's clock, whichever clock moved: the device's clock before the login,
// time running on, or the server's clock told anew.
TEST_F(Timing, TheDayTurnsAtEachMidnightOfTheServersClockWhicheverClockMoved) {
    // The device's day D is 2024-06-03, in UTC+8.
    const auto at = [](int day, int hour, int minute = 0, int second = 0) {
        return std::int64_t{1'717'344'000} + day * kSecondsPerDay + hour * kSecondsPerHour + minute * 60 + second;
    };
    const auto tell = [](std::int64_t seconds) { serverTime().setSystemTime(seconds * 1000); };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> login;
        // The days begun by the login and what came after it.
        std::vector<std::int64_t> turned;
    };
    const std::vector<Case> cases{
        {"the device 3 h ahead of the server at the start",
         [&] { clock.setTimeOfDay(25, 0); },
         [&] { tell(at(0, 22)); },
         {}},
        {"the device 3 h behind the server", [&] { clock.setTimeOfDay(22, 0); }, [&] { tell(at(1, 1)); }, {}},
        {"a night asleep, the steady clock stopped, then the server's clock told at 08:00",
         [&] { clock.setTimeOfDay(20, 0); },
         [&] {
             tell(at(0, 20));
             pass(3 * kSecondsPerHour);
             clock.setWallMs(at(1, 8) * 1000);
             pass(1);
             tell(at(1, 8));
         },
         {at(1, 0)}},
        {"the server's clock jumping forward past two midnights, back, and on again",
         [&] { clock.setTimeOfDay(12, 0); },
         [&] {
             tell(at(0, 12));
             pass(1);
             tell(at(0, 23, 59, 59));
             pass(0.5);
             tell(at(2, 0, 0, 10));
             pass(0.5);
             tell(at(1, 23, 59, 59));
             pass(2);
         },
         {at(2, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services scope(&services);
        Services::Use use(scope);
        c.before();
        ModelBase listener;
        std::vector<std::int64_t> turns;
        listener.addModelEvent(dayTurn().EVENT_DAY_TURNED, [&](std::int64_t day) { turns.push_back(day); });
        pass(5);
        c.login();
        pass(0.5);
        EXPECT_EQ(turns, c.turned);

        // Then at each midnight of the server's clock, and only then.
        for (int day = 0; day < 3; ++day) {
            turns.clear();
            const std::int64_t midnight = serverTime().getDayTime(24);
            pass(static_cast<double>(midnight * 1000 - serverTime().getMilliTime() - 1) / 1000);
            EXPECT_TRUE(turns.empty()) << "a millisecond before " << serverTime().getTimeStr("%F %T", midnight);
            pass(0.001);
            pass(0.5);
            EXPECT_EQ(turns, std::vector{midnight}) << serverTime().getTimeStr("%F %T", midnight);
        }
    }
}

// A device carried into another time zone begins each of its dates once: moving west on in the day begins none, and
// moving east past midnight and back begins the new date once, not again at its midnight in the first zone.
TEST_F(Timing, TheDayTurnsOnceADateWhereverTheDevicesTimeZoneMoves) {
    ModelBase listener;
    std::vector<std::string> turns;
    listener.addModelEvent(dayTurn().EVENT_DAY_TURNED,
                           [&](std::int64_t day) { turns.push_back(serverTime().getTimeStr("%F %T", day)); });
    serverTime().setSystemTime(clock.wallMs());
    const auto moveTo = [&](int hours) {
        clock.setZoneOffset(hours * 3600);
        pass(1);
    };
    pass(1);
    moveTo(7);
    EXPECT_EQ(turns, std::vector<std::string>{}) << "11:00 in UTC+7 is of the day begun in UTC+8";
    pass(12.5 * kSecondsPerHour);
    moveTo(9);
    EXPECT_EQ(turns, std::vector<std::string>{"2024-06-04 00:00:00"}) << serverTime().getTimeStr("%F %T");
    moveTo(7);
    pass(kSecondsPerHour);
    EXPECT_EQ(turns.size(), 1U) << "2024-06-04 began already: " << serverTime().getTimeStr("%F %T");
    pass(kSecondsPerDay);
    EXPECT_EQ(turns.back(), "2024-06-05 00:00:00");
    EXPECT_EQ(turns.size(), 2U);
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
