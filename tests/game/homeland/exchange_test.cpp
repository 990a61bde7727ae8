/*
 * Checks the rules of the player's stall, the timed trade run and the treasure board, from price
 * arithmetic to the texts shown for them. The stall and run tests drive an ExchangeModel: one call
 * loads slots or a timeline, later calls change it, and getters or subscribed events show the
 * result. Tests that use the model build a Services object first, before they call stall(). Run
 * states also depend on the server clock, which those tests set by hand. The tax, walk and merging
 * checks call free functions on literal values.
 */
#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_model.h"
#include "game/homeland/exchange/views/stall_look.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// Looks the model up again on each call, so no reference is carried over from one test, and its
// Services, to the next.
ExchangeModel& stall() {
    return model<ExchangeModel>();
}

// All slots share one expiry, so the tests vary only the position, the goods and the count.
StallSlot slot(int index, std::int64_t goodsId, Amount count) {
    return {.index = index, .goodsId = GoodsId(goodsId), .count = count, .expireTime = 100};
}

TEST(ExchangeModel, ATaxRoundsUpAndTheOfflineEarningsCountEverySoldGoods) {
    Services services;
    // The tax is a percentage rounded up to whole units: 5 % of 101 is 5.05 and costs 6, while 5 %
    // of 100 is exactly 5. A zero amount or a zero rate costs nothing.
    EXPECT_EQ(tradeTax(101, 5), 6);
    EXPECT_EQ(tradeTax(100, 5), 5);
    EXPECT_EQ(tradeTax(0, 5), 0);
    EXPECT_EQ(tradeTax(90, 0), 0);
    // Five entries, one without goods and one without a row: the four with goods and a row, not the first three.
    const std::vector<Goods> sold{{.goodsId = GoodsId(132001), .count = 4}, {.count = 9},
                                  {.goodsId = GoodsId(132002), .count = 2}, {.goodsId = GoodsId(134001), .count = 1},
                                  {.goodsId = GoodsId(132003), .count = 3}, {.goodsId = GoodsId(999999), .count = 5}};
    // Count times unit price, summed: 20 + 24 + 20 + 90 = 154. The entry of 9 without goods and
    // the one for 999999 add nothing.
    EXPECT_EQ(reportEarned(sold), 4 * 5 + 2 * 12 + 20 + 3 * 30);
}

TEST(ExchangeModel, ALogEntryTakesFromTheLowerSlotOfItsShelfOnlyAndAnUnknownOneChangesNoSlot) {
    Services services;
    stall().addNewLog({.type = 2, .goodsId = GoodsId(132001), .count = 1});
    EXPECT_TRUE(stall().getExchangeLog().empty()) << "without a stall the entry is dropped";

    // Slot 3 is listed before slot 2 to show that the lower index wins and not the list order. The
    // buy shelf holds the same goods to show that the entry's type picks the shelf.
    stall().setExchangeInfo({.sellList = std::vector<StallSlot>{slot(3, 132001, 5), slot(2, 132001, 5)},
                             .wantBuyList = std::vector<StallSlot>{slot(1, 132001, 7)},
                             .rewardFlag = false});
    // Declared before the listener and so destroyed after it, which keeps the reference captured
    // below valid for as long as the listener lives.
    std::vector<TradeLogApplied> heard;
    Owner listener;
    stall().EVENT_ADD_NEW_LOG.subscribe(
        listener.guard([&heard](const TradeLogApplied& applied) { heard.push_back(applied); }));
    // Type 2 is a sale. Both sell slots hold the goods, and the 2 sold come off slot 2 alone: 5 -
    // 2 = 3.
    stall().addNewLog({.type = 2, .goodsId = GoodsId(132001), .count = 2});
    EXPECT_EQ(stall().slotAt(Shelf::sell, 2).count.orElse(0), 3);
    EXPECT_EQ(stall().slotAt(Shelf::sell, 3).count.orElse(0), 5);
    EXPECT_EQ(stall().slotAt(Shelf::buy, 1).count.orElse(0), 7) << "a sale touches the sell shelf";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].shopGoode->index.orElse(0), 2);
    EXPECT_TRUE(stall().checkExchangeFlag()) << "at home the new trade lights the icon";

    // Type 1 is a purchase, and no slot holds 134002. The entry is still logged and announced, but
    // its shopGoode is empty, so a subscriber has to check it before use.
    stall().addNewLog({.type = 1, .goodsId = GoodsId(134002), .count = 1});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].shopGoode.has_value());
    // Two and not three: the entry sent before the stall was loaded is not added later.
    EXPECT_EQ(stall().getExchangeLog().size(), 2u);
    // Called for its side effect: reading the report clears the flag, even though no report has
    // been delivered in this test.
    stall().getOfflineReport();
    EXPECT_FALSE(stall().checkExchangeFlag()) << "reading the report marks the trades seen";
}

TEST(ExchangeModel, SlotsOffTheShelfOrWithoutARowAreLeftOutAndAnEmptyReportKeepsTheLastOne) {
    Services services;
    // Slot 9 lies off the shelf and 999999 has no row, so neither is taken over. Slot 2 has a
    // count of 0 but keeps its goods, which is why checkShelf still finds them.
    stall().setExchangeInfo(
        {.sellList = std::vector<StallSlot>{slot(9, 132001, 5), slot(1, 999999, 5), slot(2, 132002, 0)}});
    EXPECT_FALSE(stall().slotAt(Shelf::sell, 1).goodsId.has());
    EXPECT_EQ(stall().slotAt(Shelf::sell, 2).goodsId->value(), 132002);
    EXPECT_TRUE(stall().checkShelf(GoodsId(132002), Shelf::sell));
    EXPECT_FALSE(stall().checkShelf(GoodsId(132002), Shelf::buy));

    int reports = 0;
    Owner listener;
    stall().EVENT_OFFLINE_REPORT.subscribe(listener.guard([&reports] { ++reports; }));
    stall().reqTradeReport({.sellList = std::vector<Goods>{{.goodsId = GoodsId(132001), .count = 1}}});
    // An empty report neither fires the event nor replaces the stored one, so the counter stays at
    // 1 and the list read below is the first report's.
    stall().reqTradeReport({});
    EXPECT_EQ(reports, 1);
    ASSERT_TRUE(stall().getOfflineReport().has_value());
    EXPECT_EQ(stall().getOfflineReport()->sellList->size(), 1u);
    EXPECT_EQ(*ExchangeModel::constPrice(GoodsId(132003)), (GoodsAmount{GoodsId(100045), 30}));
    // The unit price times the count: 30 * 4 = 120.
    EXPECT_EQ(ExchangeModel::constPrice(GoodsId(132003), 4)->amount, 120);
}

TEST(ExchangeModel, AnotherPlayersNameInALogLineStaysText) {
    Services services;
    serverTime().setSystemTime(1'800'000'000'000);
    const std::string line = ExchangeModel::createLogText({.type = 2,
                                                           .goodsId = GoodsId(132001),
                                                           .count = 2,
                                                           .time = 1'800'000'000,
                                                           .resId = GoodsId(100045),
                                                           .resCount = 10,
                                                           .nickname = "<img path=../x.png />$1",
                                                           .quality = 3,
                                                           .godNameLv = 99},
                                                          "#53eae8");
    // Level 99 brings no badge of its own, so an image tag found anywhere in the line would have
    // come from the name.
    EXPECT_EQ(line.find("<img"), std::string::npos) << line;
    EXPECT_NE(line.find("出售的2个"), std::string::npos) << line;
    EXPECT_NE(line.find("获得10玄晶收入"), std::string::npos) << line;
    // The expected text comes from tradeLogTime itself, so this checks that the time is shown and
    // leaves its format open.
    EXPECT_NE(line.find(tradeLogTime(1'800'000'000)), std::string::npos);
    // A purchase reads as an amount spent where the sale read as income. Level 1 has an icon, so
    // here an image tag is expected.
    const std::string bought = ExchangeModel::createLogText(
        {.type = 1, .goodsId = GoodsId(134002), .count = 1, .resId = GoodsId(100045), .resCount = 45, .godNameLv = 1},
        "#000000");
    EXPECT_NE(bought.find("成功花45玄晶从"), std::string::npos) << bought;
    EXPECT_NE(bought.find("<img scale=0.8 path="), std::string::npos) << "a god name with an icon wears its badge";
}

TEST(ExchangeModel, ThePickersListTheirTabsInTheGoodsOrder) {
    Services services;
    std::vector<std::int64_t> ids;
    for (const TradePriceRow* row : ExchangeModel::getSortConfByType(4)) ids.push_back(row->id.value());
    // Goods type up, then quality down.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{132003, 132002, 132001, 134002, 134001}));
    EXPECT_TRUE(ExchangeModel::getExchangeGoode(4).empty()) << "an empty bag offers nothing for sale";
}

TEST(StallLook, AmountsStayInRangeAndLongDescriptionsAreCut) {
    // The amount plus the step, kept between 1 and the limit: 4 - 10 = -6 becomes 1, and 1 + 10 =
    // 11 becomes 3 under a limit of 3 but stays 11 under 20. With a limit of 0 the lower bound
    // wins, so a result of 1 does not prove that there is stock.
    EXPECT_EQ(stallAmount(4, -10, 10), 1);
    EXPECT_EQ(stallAmount(1, 10, 3), 3);
    EXPECT_EQ(stallAmount(1, 10, 20), 11);
    EXPECT_EQ(stallAmount(0, 0, 0), 1);
    std::string chinese;
    for (int i = 0; i < 43; ++i) chinese += "字";
    // The character takes three bytes in UTF-8, so the expected cuts fall on multiples of 3.
    // Length is counted in characters: 42 pass unchanged, while 43 are cut to 41 plus the dots. A
    // cut by bytes could split a character.
    EXPECT_EQ(shortDescription(chinese.substr(0, 42 * 3)), chinese.substr(0, 42 * 3));
    EXPECT_EQ(shortDescription(chinese), chinese.substr(0, 41 * 3) + "...");
    // Hours run past 24 instead of turning into days, and a negative time reads as zero.
    EXPECT_EQ(countdownText(30 * 3600), "30:00:00");
    EXPECT_EQ(countdownText(-5), "00:00:00");
}

// In seconds, like the run's timeline. setSystemTime takes milliseconds, hence the factor of 1000
// where the clock is set.
constexpr std::int64_t kNow = 1'800'000'000;

// Builds a timeline entry with a single goods; extra holds what the mercenary adds to it.
RunText event(std::int64_t time, std::int64_t goodsId, Amount count, std::vector<Goods> extra = {}) {
    return {.time = time,
            .textId = 1,
            .goodsList = std::vector<Goods>{{.goodsId = GoodsId(goodsId), .count = count}},
            .extraGoods = extra};
}

TEST(TradeRun, ALateTickCountsEveryEntryItPassedNotOnlyOneOnItsSecond) {
    // dueEntries gives the number due so far, counted from the start of the list, and equal times
    // count separately: at 20 the entries 10, 20 and 20 make 3.
    const std::vector<std::int64_t> times{10, 20, 20, 35};
    EXPECT_EQ(dueEntries(times, 9), 0u);
    EXPECT_EQ(dueEntries(times, 20), 3u) << "an entry on the very second is due";
    // A tick that skipped from 19 to 36 still sees all four.
    EXPECT_EQ(dueEntries(times, 36), 4u);
}

TEST(TradeRun, TheStateTurnsAtTheEndAndAStartOrPushClipsTheTimeline) {
    Services services;
    variables().setUserStoreKey("7_1");
    serverTime().setSystemTime(kNow * 1000);
    ExchangeModel& run = stall();
    EXPECT_EQ(run.getRunState(), ExchangeConst::State::NoExchange);
    EXPECT_TRUE(run.checkPaoshangFlag());
    // The entries arrive out of order, and one lies after the end. Its +90 becomes +60, so it
    // falls due as the run ends instead of being lost.
    run.setStarMobilesShopData(
        {.textList = std::vector<RunText>{event(kNow + 90, 132001, 1), event(kNow + 10, 132002, 1)},
         .endTime = kNow + 60});
    EXPECT_EQ(run.getRunPaoTime(), (std::vector<std::int64_t>{kNow + 10, kNow + 60})) << "sorted, the late one clipped";
    EXPECT_EQ(run.getRunShoptimes(), 2);
    serverTime().setSystemTime((kNow + 60) * 1000);
    EXPECT_EQ(run.getRunState(), ExchangeConst::State::Exchanging) << "still under way on the very second";
    EXPECT_FALSE(run.isRunCd());
    EXPECT_FALSE(run.checkPaoshangFlag());
    // The push moves the end to +5 while the clock stands at +60. Both entries are clipped to the
    // new end, and as that end has passed, the state turns to Pickable without the clock moving.
    run.setOnMobileShopTime(kNow + 5);
    EXPECT_EQ(run.getRunPaoTime(), (std::vector<std::int64_t>{kNow + 5, kNow + 5}));
    EXPECT_EQ(run.getRunState(), ExchangeConst::State::Pickable);

    // Collecting also resets the run and empties its timeline, so a second call cannot hand out
    // the same goods again.
    const RunHaul haul = run.setGetMobileShopReward();
    EXPECT_EQ(haul.goods.size(), 2u);
    EXPECT_EQ(run.getRunState(), ExchangeConst::State::NoExchange);
    EXPECT_EQ(run.setGetMobileShopReward().goods.size(), 0u) << "an empty timeline brings nothing";
}

TEST(TradeRun, TheHaulPutsTheEndItemFirstAndMergesTheMercenarysGoods) {
    Services services;
    const std::vector<Goods> bonus{{.goodsId = GoodsId(100045), .count = 4}};
    // The counts of 132001 give 2 - 1 = 1, and the end item 101071 moves ahead of it although it
    // came second. The bonus goods are kept in a list of their own: 4 + 4 = 8.
    const RunHaul haul =
        collectHaul({event(1, 132001, 2, bonus), event(2, 101071, 1), event(3, 132001, -1, bonus)}, GoodsId(101071));
    ASSERT_EQ(haul.goods.size(), 2u);
    EXPECT_EQ(haul.goods[0].goodsId, GoodsId(101071));
    EXPECT_EQ(haul.goods[1].amount, 1) << "signed counts are summed as they come";
    ASSERT_EQ(haul.mercenary.size(), 1u);
    EXPECT_EQ(haul.mercenary[0].amount, 8);
    EXPECT_TRUE(haul.mercenary[0].mercenary);
    EXPECT_TRUE(haul.endItem);
}

TEST(TradeRun, TheNextRunCostsByTheDaysCountAndOldLogEntriesTellTheirDays) {
    Services services;
    variables().setUserStoreKey("7_1");
    serverTime().setSystemTime(kNow * 1000);
    ExchangeModel& run = stall();
    EXPECT_EQ(*run.getRunCost(1), (GoodsAmount{GoodsId(100001), 20000}));
    // A start without any data still counts towards the day's runs, and the price goes by that
    // count.
    for (int start = 0; start < 4; ++start) run.setStarMobilesShopData({});
    EXPECT_EQ(*run.getRunCost(1), (GoodsAmount{GoodsId(100002), 50})) << "the last entry serves every later run";
    EXPECT_EQ(ExchangeModel::getItemTB(2), GoodsId(101070));
    EXPECT_FALSE(ExchangeModel::getItemTB(1).has_value());
    // Whole days passed, capped at 7, so 20 days read as 7. A time within the current day gets no
    // prefix.
    EXPECT_EQ(daysAgoText(kNow - 3 * 86400, kNow), "3天前 ");
    EXPECT_EQ(daysAgoText(kNow - 20 * 86400, kNow), "7天前 ");
    EXPECT_EQ(daysAgoText(serverTime().getDayTime(0, 0, 1, kNow), kNow), "");
}

TEST(Treasure, AWalkComesRoundToTheFirstCellAsTheNineteenth) {
    // The board has 18 cells. A target behind the player is counted on the next round: cell 1
    // becomes 1 + 18 = 19, which is 19 - 16 = 3 steps away. treasureCellOf turns the running
    // number back into a cell, 19 - 18 = 1.
    EXPECT_EQ(treasureWalk(16, 1).target, 19);
    EXPECT_EQ(treasureWalk(16, 1).steps, 3);
    EXPECT_EQ(treasureWalk(5, 9).steps, 4);
    EXPECT_EQ(treasureCellOf(19), 1);
    EXPECT_EQ(treasureCellOf(17), 17);
}

TEST(Treasure, APurchasePricesByItsNumberInTheDayAndTheLabelStopsAtTheLimit) {
    Services services;
    // Each pair holds the last purchase number a price covers and the price: 10 up to the 5th, 20
    // up to the 10th. With 7 bought the next is the 8th and costs 20.
    TreasureTaskRow row{.costNum = {{5, 10}, {10, 20}}};
    EXPECT_EQ(treasurePriceNow(row, 0), 10);
    EXPECT_EQ(treasurePriceNow(row, 7), 20);
    EXPECT_EQ(treasurePriceNow(row, 12), 20) << "beyond the last bound the last price";
    EXPECT_EQ(treasurePriceShown(row, 7, 15), 20);
    EXPECT_EQ(treasurePriceShown(row, 12, 15), 20);
    EXPECT_EQ(treasurePriceShown(row, 4, 4), 10) << "at the limit the price at the limit";
    // One price for each purchase up to the last bound, 10.
    EXPECT_EQ(treasurePriceList(row).size(), 10u);
    const TreasureTaskRow& keys = config<TreasureTaskRow>().at(1);
    EXPECT_GT(treasureDailyLimit(keys, 6), treasureDailyLimit(keys, 0)) << "a higher VIP level buys more";
}

TEST(Treasure, MergedListsSumEachGoodsAndTheDaysNewGainsComeFirst) {
    const std::vector<TreasureGoods> gains{{GoodsId(100001), 8000, false},
                                           {GoodsId(132001), 3, false},
                                           {GoodsId(100045), 30, true},
                                           {GoodsId(100001), 8000, true},
                                           {GoodsId(101062), 1, true}};
    // Entries are taken in order and a new goods goes to the front: 100045 first, then 101062
    // ahead of it. The second 100001 entry joins the first, 8000 + 8000, and as that one was not
    // new, the sum is not new either and keeps its place.
    const std::vector<TreasureGoods> today = mergeTreasureGoods(gains, true);
    ASSERT_EQ(today.size(), 4u);
    EXPECT_EQ(today[0].goodsId, GoodsId(101062)) << "each new one in front of those before it";
    EXPECT_EQ(today[1].goodsId, GoodsId(100045));
    EXPECT_EQ(today[2].goodsId, GoodsId(100001));
    EXPECT_EQ(today[2].count, 16000);
    EXPECT_FALSE(today[2].isNew) << "a goods gained in the morning too is not new";
    const std::vector<TreasureGoods> preview = mergeTreasureGoods(gains, false);
    EXPECT_EQ(preview[0].goodsId, GoodsId(100001)) << "the preview keeps the board's order";
    EXPECT_EQ(gains[3].count, 8000) << "the held entries stay as they were";
}

}  // namespace
}  // namespace cloudstep
