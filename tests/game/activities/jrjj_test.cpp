/*
 * Checks the rules of the jrjj activity against its local table, together with the chest bar and
 * countdown helpers it shares with other pages. The rows are read and grouped first, and the
 * price, chest and retreat checks then work from those groups.
 */
#include <gmock/gmock.h>

#include "game/activities/jrjj/jrjj_rules.h"
#include "game/common/chest_bar.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

const ActivityConfRow& exchangeRow() {
    // The reference is used after this temporary JrjjRows is gone, so the row itself has to live
    // on elsewhere.
    return *readJrjjRows({.data = localActRows(kJrjj)}).exchange;
}

TEST(JrjjRules, TheExchangeItemCostsItsStepsPriceAndTheListMatchesIt) {
    Services services;
    const std::vector<Amount> prices = jrjjPriceList(exchangeRow());
    ASSERT_EQ(prices.size(), 200u);
    // Each pair is the number already bought and the price of the next one, so the list is indexed
    // by purchases made, from 0 to 199.
    for (const auto& [bought, price] :
         std::vector<std::pair<int, Amount>>{{0, 1000}, {1, 1000}, {2, 2000}, {3, 2000}, {5, 5000}, {199, 15000}}) {
        EXPECT_EQ(jrjjNextPrice(exchangeRow(), bought), price) << bought;
        EXPECT_EQ(prices[static_cast<std::size_t>(bought)], price) << bought;
    }
    // Past the end of the list the last price stays in force.
    EXPECT_EQ(jrjjNextPrice(exchangeRow(), 200), 15000);
}

TEST(JrjjRules, TheSureCounterAndTheChestsStretches) {
    // The counter runs in rounds of ten: 9 retreats leave 1, and the tenth starts again at 10.
    for (const auto& [retreats, left] : std::vector<std::pair<int, int>>{{0, 10}, {9, 1}, {10, 10}, {19, 1}}) {
        EXPECT_EQ(jrjjUntilSure(retreats), left) << retreats;
    }
    EXPECT_EQ(chestStretchFill(75, 0, 50), 1);
    // 75 lies halfway between 50 and 100.
    EXPECT_DOUBLE_EQ(chestStretchFill(75, 50, 100), 0.5);
    EXPECT_EQ(chestStretchFill(75, 100, 150), 0);
    EXPECT_EQ(chestStretchFill(100, 50, 100), 1);
    // Two chests of one need: the second's stretch has no width, full once reached and empty before.
    EXPECT_EQ(chestStretchFill(100, 100, 100), 1);
    EXPECT_EQ(chestStretchFill(99, 100, 100), 0);
    EXPECT_EQ(countdownText(30 * 3600), "30:00:00");
    EXPECT_EQ(countdownText(5 * 60 + 7), "00:05:07");
}

TEST(JrjjRules, RowsAreGroupedByKindAndOrderedAndAMalformedOneIsLeftOut) {
    Services services;
    const JrjjRows rows = readJrjjRows({.data = localActRows(kJrjj)});
    ASSERT_EQ(rows.chests.size(), 4u);
    EXPECT_EQ(rows.chests[3]->number("params"), 200);
    EXPECT_EQ(rows.charges.size(), 5u);
    EXPECT_EQ(rows.freeRetreats(), 2);
    EXPECT_EQ(rows.exchangeGoods(), GoodsId(103005));

    const auto broken = std::make_shared<const ActRows>(
        readActRows(Json::parse(R"({"101": {"actType": 2, "params": 103005, "times": 200},
                       "301": {"actType": 4, "order": 1, "params": "many"}})"),
                    kJrjj));
    const JrjjRows read = readJrjjRows({.data = broken});
    // Bad rows cost only themselves: reading still succeeds, with no exchange row and no chests.
    EXPECT_EQ(read.exchange, nullptr);
    EXPECT_TRUE(read.chests.empty());
    EXPECT_EQ(read.freeRetreats(), 0);
}

}  // namespace
}  // namespace cloudstep
