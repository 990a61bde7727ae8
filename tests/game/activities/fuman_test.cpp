/*
 * Checks how the rows of the fuman activity are looked at, sorted and grouped into tabs. A row's
 * state passes through two kinds of function: the look functions give the action and text it
 * shows, and fumanOrderKey gives the number by which sortFumanTab places it, lower first. The
 * tests feed both from the same states, so that what a row offers and where it stands can be
 * compared. Dates are measured from the local midnight of the day the activity began, and the
 * shop's answer is an input that may still be absent.
 */
#include <gmock/gmock.h>

#include "game/activities/fuman/fuman_rules.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// The state of a single recharge gift: `extraData` holds how many recharges were counted,
// `joinTimes` how many gifts were taken.
ActivitySubState single(std::int64_t counted, std::int64_t taken) {
    return {.subId = 1, .joinTimes = taken, .extraData = {counted}};
}

TEST(FumanRules, ASingleRechargeGiftIsClaimableTillAllAreTakenAndThenSinks) {
    struct Case {
        std::int64_t counted, taken;
        bool playing;
        int key;
        FumanAction action;
        std::string remaining;
    };
    // With a limit of 2, a gift is claimable while fewer are taken than counted. {2, 1} leaves one
    // to claim and shows 2 - 1 = 1 of 2 remaining; {1, 1} has used up its one recharge and asks
    // for another; {2, 2} has reached the limit.
    for (const Case& c : std::vector<Case>{
             {2, 1, true, 1, FumanAction::claim, "剩余次数:1/2"},
             {2, 2, true, 6, FumanAction::claimed, "剩余次数:0/2"},
             {1, 1, true, 3, FumanAction::recharge, "剩余次数:1/2"},
             {0, 0, true, 3, FumanAction::recharge, "剩余次数:2/2"},
             // In the last day a gift earned can still be taken; everything else has ended.
             {2, 1, false, 1, FumanAction::claim, ""},
             {2, 2, false, 6, FumanAction::ended, ""},
             {0, 0, false, 3, FumanAction::ended, ""},
         }) {
        const ActivitySubState sub = single(c.counted, c.taken);
        const FumanLook look = fumanSingleLook(&sub, 2, c.playing);
        // The key takes no account of `playing`, so {0, 0} keeps key 3 even where its look has
        // ended.
        EXPECT_EQ(fumanOrderKey(FumanKind::single, 2, &sub, DatedDay::today, {}), c.key) << c.counted << c.taken;
        EXPECT_EQ(look.action, c.action) << c.counted << c.taken << c.playing;
        EXPECT_EQ(look.remaining, c.remaining);
    }
    // A row without a state shows as ended, yet sorts with the gifts that wait for a recharge.
    EXPECT_EQ(fumanSingleLook(nullptr, 2, true).action, FumanAction::ended);
    EXPECT_EQ(fumanOrderKey(FumanKind::single, 2, nullptr, DatedDay::today, {}), 3);
}

TEST(FumanRules, DatedGiftsFollowTheFirstThreeDaysFromLocalMidnight) {
    Services services;
    // Begun at 15:30 on 1 May.
    const std::int64_t start = serverTime().makeTime({.year = 2026, .month = 5, .day = 1, .hour = 15, .min = 30});
    const std::int64_t midnight = serverTime().makeTime({.year = 2026, .month = 5, .day = 1});
    // Hours count from the midnight before the start, so hour 16 is half an hour after the
    // activity began.
    const auto at = [midnight](std::int64_t hours) { return midnight + hours * kSecondsPerHour; };
    struct Case {
        std::int64_t day, hour;
        DatedDay expected;
    };
    // A day's last moment still belongs to it: hour 24 is today for day 1 and before for day 2,
    // and both change by hour 25. The same holds for the end, with 72 still inside and 73 expired.
    // Day 4 would begin where the three days end, so it goes from before to expired.
    for (const Case& c : std::vector<Case>{{1, 16, DatedDay::today},
                                           {1, 24, DatedDay::today},
                                           {1, 25, DatedDay::after},
                                           {1, 72, DatedDay::after},
                                           {1, 73, DatedDay::expired},
                                           {2, 16, DatedDay::before},
                                           {2, 24, DatedDay::before},
                                           {2, 25, DatedDay::today},
                                           {4, 60, DatedDay::before},
                                           {4, 80, DatedDay::expired}}) {
        EXPECT_EQ(fumanDatedDay(start, c.day, at(c.hour)), c.expected) << c.day << " at hour " << c.hour;
    }
    // Day 1 is the date of the start itself, which makes day 2 the second of May.
    EXPECT_EQ(fumanDatedText(start, 2), "05月02日登录可领取");

    const ActivitySubState open{.subId = 101, .finish = false};
    const ActivitySubState taken{.subId = 101, .finish = true};
    EXPECT_EQ(fumanDatedLook(&open, DatedDay::after).action, FumanAction::makeUp);
    EXPECT_EQ(fumanDatedLook(&open, DatedDay::before).action, FumanAction::notYet);
    EXPECT_EQ(fumanDatedLook(&open, DatedDay::expired).action, FumanAction::ended);
    EXPECT_EQ(fumanDatedLook(&taken, DatedDay::today).action, FumanAction::claimed);
    EXPECT_EQ(fumanDatedLook(nullptr, DatedDay::today).action, FumanAction::ended);
    // Today's gift comes first, then a missed one that can be made up, then those to come, then
    // the expired. A taken gift sinks below them with 6, whatever its day.
    for (const auto& [day, key] : std::vector<std::pair<DatedDay, int>>{
             {DatedDay::today, 1}, {DatedDay::after, 2}, {DatedDay::before, 4}, {DatedDay::expired, 5}}) {
        EXPECT_EQ(fumanOrderKey(FumanKind::dated, 0, &open, day, {}), key);
    }
    EXPECT_EQ(fumanOrderKey(FumanKind::dated, 0, &taken, DatedDay::today, {}), 6);
}

TEST(FumanRules, GoalsAndShopRowsSortByWhatCanBeDoneAndWaitForTheShop) {
    const ActivitySubState done{.subId = 201, .finish = false, .complete = true};
    const ActivitySubState taken{.subId = 201, .finish = true, .complete = true};
    const ActivitySubState open{.subId = 201, .finish = false, .complete = false};
    // A goal that is met can be claimed even with the flag false. The flag decides for an unmet
    // goal alone: true offers the way to it, false shows it as ended.
    EXPECT_EQ(fumanConditionLook(&done, false).action, FumanAction::claim);
    EXPECT_EQ(fumanConditionLook(&open, false).action, FumanAction::ended);
    EXPECT_EQ(fumanConditionLook(&open, true).action, FumanAction::go);
    EXPECT_EQ(fumanConditionLook(&taken, true).action, FumanAction::claimed);
    EXPECT_EQ(fumanOrderKey(FumanKind::condition, 0, &done, DatedDay::today, {}), 1);
    EXPECT_EQ(fumanOrderKey(FumanKind::condition, 0, &open, DatedDay::today, {}), 2);

    const M_RoleShop::Entry left{.id = 8101, .canBuy = true, .leftCount = 2};
    const M_RoleShop::Entry none{.id = 8101, .canBuy = true, .leftCount = 0};
    const M_RoleShop::Entry locked{.id = 8101, .canBuy = false, .leftCount = 2};
    // An exchange needs both stock and means: 20 against a cost of 20 is enough, 19 is not, and 99
    // does not help once nothing is left.
    EXPECT_EQ(fumanOrderKey(FumanKind::exchange, 0, nullptr, {}, {&left, 20, 20}), 1);
    EXPECT_EQ(fumanOrderKey(FumanKind::exchange, 0, nullptr, {}, {&left, 19, 20}), 2);
    EXPECT_EQ(fumanOrderKey(FumanKind::exchange, 0, nullptr, {}, {&none, 99, 20}), 2);
    // Without a shop entry there is no key at all, which sortFumanTab must tell apart from a low
    // one.
    EXPECT_EQ(fumanOrderKey(FumanKind::exchange, 0, nullptr, {}, {}), std::nullopt);
    // A discount puts a sold-out entry behind a locked one, whereas an exchange gives a sold-out
    // entry the same key as one that cannot be afforded.
    EXPECT_EQ(fumanOrderKey(FumanKind::discount, 0, nullptr, {}, {&none}), 3);
    EXPECT_EQ(fumanOrderKey(FumanKind::discount, 0, nullptr, {}, {&locked}), 2);
    EXPECT_EQ(fumanOrderKey(FumanKind::discount, 0, nullptr, {}, {&left}), 1);

    ActivityConfRow first{.id = 1};
    ActivityConfRow second{.id = 2};
    ActivityConfRow third{.id = 3};
    first.cells["order"] = ActValue(Json(3));
    second.cells["order"] = ActValue(Json(1));
    third.cells["order"] = ActValue(Json(2));
    // Before the shop has answered, the order alone; after, keyless rows last.
    EXPECT_THAT(sortFumanTab({{&first}, {&second}, {&third}}), testing::ElementsAre(&second, &third, &first));
    // Keys outrank the configured order: `second` has the lowest order, 1, but lacks a key and so
    // goes last.
    EXPECT_THAT(sortFumanTab({{&first, 1}, {&second}, {&third, 2}}), testing::ElementsAre(&first, &third, &second));
}

TEST(FumanRules, RowsOfNoTabOrWithoutTheirNumberAreLeftOut) {
    Services services;
    // Row 2 has no `times`, row 301 has a text for its number, and row 401 has an `actType` that
    // fits no tab. Row -1 is not listed either. Labels count from 1 and tabs from 0, so label 2
    // lands in tabs[1].
    const auto rows = std::make_shared<const ActRows>(readActRows(Json::parse(R"({"-1": {"subId": -1, "actType": 2},
                       "1": {"subId": 1, "actType": 1, "label": 1, "params": 30, "times": 1},
                       "2": {"subId": 2, "actType": 1, "label": 3, "params": 98},
                       "301": {"subId": 301, "actType": 4, "label": 2, "params": "x"},
                       "302": {"subId": 302, "actType": 4, "label": 2, "params": 8102},
                       "401": {"subId": 401, "actType": 9, "label": 4, "params": 8201}})"),
                                                                  kFuman));
    const FumanTabs tabs = groupFumanRows({.data = rows});
    ASSERT_EQ(tabs[0].size(), 1u);
    EXPECT_EQ(tabs[0][0]->id, 1);
    ASSERT_EQ(tabs[1].size(), 1u);
    EXPECT_EQ(tabs[1][0]->id, 302);
    EXPECT_TRUE(tabs[2].empty());
    EXPECT_TRUE(tabs[3].empty());
    // Three days and 61 seconds become 72 hours, one minute and one second. At zero the end text
    // stands alone, without the heading.
    EXPECT_EQ(fumanCountdown("活动截止时间:", 3 * kSecondsPerDay + 61, "活动已结束"), "活动截止时间:72:01:01");
    EXPECT_EQ(fumanCountdown("活动截止时间:", 0, "活动已结束"), "活动已结束");
}

}  // namespace
}  // namespace cloudstep
