/*
 * Checks the auction's lot order, its filter, its on/off state and the texts it shows for
 * countdowns and sales. The order and the filter depend on a table row found through confId, so
 * the fixture holds a Services while each test runs. lotOf builds lots that differ in the compared
 * fields and idsOf cuts a result down to flagIds, so one comparison covers both which lots remain
 * and their order. The model tests run as sequences on one AuctionModel, where each expectation
 * rests on the calls before it.
 */
#include <gtest/gtest.h>

#include "game/social/guild_auction/guild_auction_model.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The lots' rows come from the tables.
class Auction : public testing::Test {
    Services _services;
};

AuctionItem lotOf(std::int64_t flagId, std::int64_t confId, std::int64_t form = 1, std::int64_t roleId = 0) {
    return {.flagId = flagId, .confId = confId, .count = 1, .price = 100, .state = 2, .form = form, .roleId = roleId};
}

std::vector<std::int64_t> idsOf(const std::vector<AuctionItem>& lots) {
    std::vector<std::int64_t> ids;
    for (const AuctionItem& lot : lots) ids.push_back(lot.flagId);
    return ids;
}

// Rows 1 to 8 have the order weights 90, 80, 70, 60, 85, 50, 40, 30 and the marks 1, 1, 2, 3, 4, 4, 7, 8.
TEST_F(Auction, LotsGoByWeightThenTheHigherFormThenIdAndAnUnknownLotIsLeftOut) {
    // Row 1 weighs 90 and row 5 weighs 85, so lots 5 and 2 lead. Lots 4, 3 and 1 share row 2 at
    // 80: form 2 lifts lot 4, then the lower id puts 1 before 3. No row 99 exists, so lot 9 drops
    // out.
    const std::vector<AuctionItem> lots{lotOf(4, 2, 2), lotOf(3, 2, 1), lotOf(9, 99),
                                        lotOf(2, 5),    lotOf(1, 2, 1), lotOf(5, 1)};
    EXPECT_EQ(idsOf(sortedLots(lots)), (std::vector<std::int64_t>{5, 2, 4, 1, 3}));
}

TEST_F(Auction, TheFilterStartsFromTheWholeListEachTime) {
    AuctionModel auction;
    M_AuctionHouse::Info reply;
    reply.itemList = std::vector<AuctionItem>{lotOf(1, 3, 1, 7), lotOf(2, 3), lotOf(3, 1), lotOf(4, 5, 1, 8)};
    auction.setAuctionData(reply, 1);
    EXPECT_EQ(auction.getNowGoodsType(), 5) << "unset counts as every lot";
    // Filter 6 compares a lot's roleId with the player passed in. Player 9 matches none, so the
    // list empties and the call returns false; player 7 later matches lot 1.
    EXPECT_FALSE(auction.setScreenInfo(6, 9)) << "the player leads nothing";
    EXPECT_TRUE(auction.getAuctionData()->empty());
    EXPECT_TRUE(auction.setScreenInfo(2, 9));
    EXPECT_EQ(idsOf(*auction.getAuctionData()), (std::vector<std::int64_t>{1, 2})) << "mark 2 after 6: the whole list";
    EXPECT_TRUE(auction.setScreenInfo(6, 7));
    EXPECT_EQ(idsOf(*auction.getAuctionData()), (std::vector<std::int64_t>{1}));
    auction.setAuctionData(reply, 1);
    EXPECT_EQ(auction.getAuctionData()->size(), 4u) << "a new list comes unfiltered";
}

TEST_F(Auction, TheAuctionIsOnUntilTheServerSaysOtherwise) {
    AuctionModel auction;
    EXPECT_TRUE(auction.getIsAction());
    auction.setOnShow(0);
    EXPECT_FALSE(auction.getIsAction());
    auction.setOnSynShow(2);
    EXPECT_TRUE(auction.getIsAction());
}

// The countdown counts whole hours past a day.
TEST_F(Auction, CountdownsCountWholeHoursAndSalesReadByTheirWindow) {
    EXPECT_EQ(auctionCountdown(26 * 3600 + 5 * 60 + 9), "26:05:09后结束");
    EXPECT_EQ(auctionCountdown(-5), "00:00:00后结束");
    const std::int64_t july = serverTime().makeTime({.year = 2026, .month = 7, .day = 3, .hour = 9, .min = 5});
    // Month, day, hour and minute are written without leading zeros, unlike the countdown.
    EXPECT_EQ(saleTime(july), "[7-3 9:5]");
    const AuctionSale sale{.goodsId = GoodsId(214001), .buyType = 1, .actType = 2, .price = 300};
    EXPECT_EQ(saleLine(sale, false), "邪灵入侵的紫电刃被一口价以300元宝拍走");
    EXPECT_EQ(saleLine({.goodsId = GoodsId(214001), .buyType = 2, .actType = 1, .price = 80}, true),
              "东征朝歌拍卖的紫电刃被竞价以80元宝拍走");
}

}  // namespace
}  // namespace cloudstep
