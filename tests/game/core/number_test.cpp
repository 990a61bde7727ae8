#include <gtest/gtest.h>

#include "game/account/login/login_ctrl.h"
#include "game/stores/number/number_ctrl.h"
#include "pb/bag.h"
#include "pb/errors/system.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/number.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr NumberType kPlain{1};
constexpr NumberType kWithVip{2};
constexpr NumberType kDaily{4};
constexpr auto kRows = R"([
    {"numberId": 1, "resetNumber": 2, "maxBuyNumber": 1, "buyCost": [10], "intervalTimeSend": [5]},
    {"numberId": 2, "buyNumPrivil": 1, "buyCost": [10]},
    {"numberId": 4, "resetNumber": 3}])";

TEST(PlayCounters, PricesFollowTheListAndThenItsLastEntry) {
    const NumberRow row{.buyCost = {10, 20, 50}};
    EXPECT_EQ(row.priceOf(1), 20);
    EXPECT_EQ(row.priceOf(1, 3), 120);
    EXPECT_EQ(row.priceOf(7, 0), 0);
    const Amount cases[][4] = {{1, 120, 9, 3}, {1, 70, 9, 2},   {1, 69, 9, 1},  {1, 19, 9, 0},
                               {3, 149, 7, 2}, {0, 9999, 2, 2}, {5, 999, -1, 0}};
    for (const auto& [made, balance, left, expected] : cases) EXPECT_EQ(row.affordable(made, balance, left), expected);
    EXPECT_EQ(NumberRow{.buyCost = {0}}.affordable(0, 0, 4), 4);
}

TEST(PlayCounters, FollowTheServerAndSayWhenPurchasesAreUsedUp) {
    Game game;
    dbMgr().replaceTable("number", kRows);
    game.server().run([] { dbMgr().replaceTable("number", kRows); });
    standin::Player& player = game.enter("ann");
    NumberModel& numbers = model<NumberModel>();
    EXPECT_EQ(numbers.getCurCountByType(kPlain), 2);
    EXPECT_FALSE(ctrl<NumberCtrl>().IsShowVipTip(kPlain, ""));
    EXPECT_THROW(numbers.getBuyCost(NumberType{3}), Fault);

    game.server().run([&] { standin::useTries(player, kPlain); });
    game.wait(1);
    EXPECT_EQ(numbers.getCurCountByType(kPlain), 1);
    EXPECT_NE(numbers.getlastIntervalTimer(kPlain), 0);
    game.wait(5);
    EXPECT_EQ(numbers.getCurCountByType(kPlain), 2);

    ctrl<NumberCtrl>().buyNumber({.numberType = kPlain, .amount = 2}, [] { ADD_FAILURE(); });
    game.expectToast("购买次数已用完");

    // More purchases than are allowed now, as after a table has changed.
    numbers.changeNumberData({.numberType = kPlain, .canBuyNumber = 2});
    EXPECT_TRUE(ctrl<NumberCtrl>().IsShowVipTip(kPlain, ""));
    game.expectToast("今日次数已用完");

    numbers.changeNumberData({.numberType = kWithVip, .canBuyNumber = numbers.getMaxBuyNumber(kWithVip)});
    EXPECT_TRUE(ctrl<NumberCtrl>().IsShowVipTip(kWithVip, "VIP$1可再买$2次"));
    game.expectText("pop_two_btn", "VIP1可再买");
}

// The client reads the counters only as it enters, so a player who plays on past midnight has them pushed.
TEST(PlayCounters, TriesSpentTodayComeBackAtMidnightWithoutANewLogin) {
    Game game;
    dbMgr().replaceTable("number", kRows);
    game.server().run([] { dbMgr().replaceTable("number", kRows); });
    const std::int64_t untilMidnight =
        game.server().run([] { return standin::today() + kSecondsPerDay - standin::now(); });
    game.clock().advance(static_cast<double>(untilMidnight) - 20);
    standin::Player& player = game.enter("ann");
    game.server().run([&] { standin::useTries(player, kDaily, 3); });
    game.wait(1);
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kDaily), 0);

    game.wait(20);
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kDaily), 3);
}

// A server's clock stands anywhere within its second. From the day's first moment the counters are told as the
// server counts them, where the new day's counts were pushed up to a second after the server had begun to count them.
TEST(PlayCounters, TheNewDaysTriesArePushedAsTheServerBeginsToCountThem) {
    Game game;
    dbMgr().replaceTable("number", kRows);
    game.server().run([] { dbMgr().replaceTable("number", kRows); });
    const std::int64_t ms = game.server().run([] { return serverTime().getMilliTime(); });
    game.clock().advance(static_cast<double>((1900 - ms % 1000) % 1000) / 1000);
    const std::int64_t midnight = game.server().run([] { return standin::today() + kSecondsPerDay; });
    const std::int64_t untilMidnight = game.server().run([&] { return midnight - standin::now(); });
    standin::Player& player = game.server().player("ann");
    game.server().run([&] { standin::triesLeft(player, kDaily); });
    game.clock().advance(static_cast<double>(untilMidnight) - 20);
    game.enter("ann");
    game.serve([&] { standin::useTries(player, kDaily, 3); });
    ASSERT_EQ(model<NumberModel>().getCurCountByType(kDaily), 0);

    while (game.server().run([] { return standin::now(); }) < midnight) game.step();
    game.wait(0.2);
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kDaily), 3);
    EXPECT_EQ(game.server().run([&] { return standin::triesLeft(player, kDaily); }), 3);
}

// The load was answered before midnight and its reply lost; the copy that the server sends for the request sent again
// is older than the new day's pushes.
TEST(PlayCounters, ALoadAnsweredAgainAfterMidnightLeavesTheNewDaysPushedCounts) {
    Game game;
    dbMgr().replaceTable("number", kRows);
    game.server().run([] { dbMgr().replaceTable("number", kRows); });
    const std::int64_t untilMidnight =
        game.server().run([] { return standin::today() + kSecondsPerDay - standin::now(); });
    game.clock().advance(static_cast<double>(untilMidnight) - 2);
    standin::Player& player = game.server().player("ann");
    game.server().run([&] { standin::useTries(player, kDaily, 3); });
    game.server().drop(M_Number::getNumberInfo);
    game.enter("ann");
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kDaily), 3);
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kPlain), 2) << "a counter without a push takes the reply";
}

// An attempt to enter that failed loaded the counters, and the player tries again the next day.
TEST(PlayCounters, AnEntryWhoseLoadIsRefusedKeepsNoCountsOfAnEarlierAttempt) {
    Game game;
    dbMgr().replaceTable("number", kRows);
    game.server().run([] { dbMgr().replaceTable("number", kRows); });
    standin::Player& player = game.server().player("ann");
    game.server().run([&] { standin::useTries(player, kDaily); });
    const auto logIn = [&] {
        game.waitFor("sys_login");
        viewMgr().closePopView();
        dbMgr().replaceTable("number", kRows);
        ctrl<LoginCtrl>().authLogin("ann", "secret");
    };
    logIn();
    constexpr auto kEnter = "sys_login/btnAccessServe";
    game.server().refuse(M_Bag::getBagInfo, SystemError::busy);
    game.tap(kEnter);
    game.expectToast(errmsg(SystemError::busy));
    ASSERT_EQ(model<NumberModel>().getCurCountByType(kDaily), 2);
    // A failed entry starts the client afresh, and the counts of that attempt go with it.
    game.tap("pop_reconnect/@确  定");
    logIn();
    ASSERT_EQ(model<NumberModel>().getCurCountByType(kDaily), 0);

    game.clock().advance(kSecondsPerDay);
    game.server().refuse(M_Number::getNumberInfo, SystemError::busy);
    game.tap(kEnter);
    ASSERT_TRUE(game.waitUntil([] { return viewMgr().getEnterGameTag(); }));
    game.awaitReplies();
    EXPECT_FALSE(model<NumberModel>().getNumberInfoByType(kDaily)->freeNumber.has()) << "yesterday's count is gone";
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kDaily), 0);
    game.serve([&] { standin::useTries(player, kDaily); });
    EXPECT_EQ(model<NumberModel>().getCurCountByType(kDaily), 2) << "the first push brings today's";
}

}  // namespace
}  // namespace cloudstep
