#include <gmock/gmock.h>

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "pb/errors/game.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(CaishenRules, KeysFollowTheLadderAndTheLastPriceHoldsBeyondIt) {
    // The 151 prices belong to 0 to 150 keys already bought. Index 150 is the last, so 400 is held
    // at its 1500, and a negative count such as -3 gets the first price, 50.
    EXPECT_EQ(caishenKeyPrices().size(), 151u);
    for (const auto& [bought, price] : std::vector<std::pair<int, Amount>>{
             {0, 50}, {4, 50}, {5, 100}, {15, 150}, {100, 800}, {149, 1000}, {150, 1500}, {400, 1500}, {-3, 50}}) {
        EXPECT_EQ(caishenKeyPrice(bought), price) << bought;
    }
}

TEST(CaishenRules, ChargeRowsTheirPoolAndTheirTexts) {
    // One charge counted with none taken can be claimed; once that one is taken the row waits for
    // the next. In the third case 9 are counted, but 6 of 6 are taken, so the limit wins over the
    // surplus.
    EXPECT_EQ(chargeLook(1, 0, 6), ChargeLook::claimable);
    EXPECT_EQ(chargeLook(1, 1, 6), ChargeLook::waiting);
    EXPECT_EQ(chargeLook(9, 6, 6), ChargeLook::usedUp);
    // The order in which the enumerators are declared matters: moving waiting before claimable
    // breaks this comparison.
    EXPECT_LT(ChargeLook::claimable, ChargeLook::waiting);

    // Columns hold two goods and fill one after another, so five goods make 2 + 2 + 1 and the
    // third opens the second column.
    const GoodsAmounts five{{GoodsId(1), 1}, {GoodsId(2), 1}, {GoodsId(3), 1}, {GoodsId(4), 1}, {GoodsId(5), 1}};
    const auto columns = poolColumns(five);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1][0].goodsId, GoodsId(3));
    EXPECT_EQ(columns[2].size(), 1u);

    // Days are folded into the hours: 3 * 24 + 2 = 74.
    EXPECT_EQ(countdownText(3 * kSecondsPerDay + 2 * kSecondsPerHour), "74:00:00");
    EXPECT_EQ(countdownText(0), "00:00:00");
    EXPECT_EQ(caishenPlaces(11, 20), "11~20");
    EXPECT_EQ(caishenPlaces(4, 4), "4");
}

TEST(CaishenRules, ALogLineShowsItsLocalTimeAndEscapesThePlayersName) {
    Services services;
    const std::int64_t time = serverTime().makeTime({.year = 2026, .month = 3, .day = 3, .hour = 9, .min = 5});
    // The minute is padded to two digits; month, day and hour are not.
    EXPECT_EQ(caishenLogTime(time), "[3-3 9:05]");
    const std::string markup = caishenLogMarkup(
        {.goodList = {GoodsId(118101), 1}, .cTime = time, .nickname = "<img path='x'/>小白", .quality = 5});
    // The name carries a tag of its own. It must not reach the markup as a tag, while the readable
    // characters behind it must stay.
    EXPECT_EQ(markup.find("<img"), std::string::npos);
    EXPECT_NE(markup.find("小白"), std::string::npos);
    EXPECT_NE(markup.find("先天灵宝"), std::string::npos);
    EXPECT_NE(markup.find("X1"), std::string::npos);
}

TEST(CaishenRules, AMalformedRowIsLeftOutAndTheRestStays) {
    Services services;
    // Row 10 gives a text as its reward where row 101 gives a number, row 80 has no params, and
    // row 101 has a single one. These yield no key row, exchange or rank, while 81 is read in full
    // and `freeTimes` still comes from row -1.
    const auto rows = std::make_shared<const ActRows>(
        readActRows(Json::parse(R"({"-1": {"subId": -1, "advanceSend": 24, "freeTimes": 2},
                       "10": {"subId": 10, "actType": 2, "reward1": "key"},
                       "80": {"subId": 80, "actType": 4, "lvLimit": 40},
                       "81": {"subId": 81, "actType": 4, "lvLimit": 80, "params": [9002], "order": 1},
                       "101": {"subId": 101, "actType": 3, "params": [1], "reward1": 100002, "count1": 5}})"),
                    kCaishen));
    const CaishenRows read = readCaishenRows({.data = rows});
    EXPECT_EQ(read.keyRow, nullptr);
    ASSERT_EQ(read.exchanges.size(), 1u);
    EXPECT_EQ(read.exchanges[0]->id, 81);
    EXPECT_TRUE(read.ranks.empty());
    EXPECT_FALSE(read.poolId);
    EXPECT_EQ(read.freeTimes, 2);
}

// The log is read page after page of each list, and handed over once both lists have ended.
class CaishenLog : public testing::Test {
protected:
    void SetUp() override { game.enter("veteran"); }

    // Each list has `pages` full pages of ten, numbered by page and row, then empty ones.
    void serveLog(std::int64_t pages) {
        game.server().run([pages] {
            standin::on(M_Activity::getCSBZSeekingLog, [pages](standin::Player&, const M_Activity::LogRequest& asked) {
                M_Activity::LogPage page;
                // An empty page is how a list tells that it has ended.
                if (asked.page > pages) return page;
                for (int row = 0; row < 10; ++row) {
                    // Times grow with page and row, for instance 203 for row 3 of page 2, so a
                    // sorted result proves that the pages were joined in order.
                    page.list.edit().push_back({.goodsList = {{.goodsId = GoodsId(118101), .count = 1}},
                                                .cTime = asked.page * 100 + row,
                                                .nickname = fmt::format("{}-{}", asked.type, asked.page)});
                }
                return page;
            });
        });
    }

    std::vector<std::int64_t> times(std::size_t list) const {
        std::vector<std::int64_t> all;
        for (const CsbzLogLine& line : model<ActivityModel>().getSortedLog()[list]) all.push_back(line.cTime);
        return all;
    }

    Game game;
};

TEST_F(CaishenLog, PagesComeInOrderOneAfterAnotherAndTheLogIsHandedOverOnce) {
    serveLog(3);
    int handed = 0;
    Owner owner;
    model<ActivityModel>().EVENT_GET_CSBZ_LOG.subscribe(owner.guard([&](int) { ++handed; }));
    // Replies that come late and out of order still land in page order.
    game.server().setLatency(0.2);
    ctrl<ActivityCtrl>().getCSBZSeekingLog();
    game.awaitReplies();
    EXPECT_EQ(handed, 1);
    // Two lists, each with three full pages and the empty one that ends it: 2 * 4 = 8 requests.
    EXPECT_EQ(game.server().count(M_Activity::getCSBZSeekingLog), 8u);
    const std::vector<std::int64_t> all = times(0);
    ASSERT_EQ(all.size(), 30u);
    EXPECT_TRUE(std::ranges::is_sorted(all));
    EXPECT_EQ(times(1).size(), 30u);
}

TEST_F(CaishenLog, ALogWithoutAnEmptyPageEndsAfterTheHundredthAndARefusedPageEndsItsList) {
    serveLog(1000);
    ctrl<ActivityCtrl>().getCSBZSeekingLog();
    game.awaitReplies();
    // The server has 1000 pages to give, so the cap alone stops the reading: 100 pages for each of
    // two lists, and 100 * 10 lines in the first.
    EXPECT_EQ(game.server().count(M_Activity::getCSBZSeekingLog), 200u);
    EXPECT_EQ(times(0).size(), 1000u);

    game.server().refuse(M_Activity::getCSBZSeekingLog, SystemError::argument);
    ctrl<ActivityCtrl>().getCSBZSeekingLog();
    game.awaitReplies();
    game.expectToast("参数错误");
    // One list ended at its first page, the other ran on to its end.
    const std::size_t first = times(0).size();
    // Which list meets the refusal is left open, hence the minimum and maximum. The minimum of 0
    // also shows that a new fetch replaces the lines of the one before, since the first list held
    // 1000.
    const std::size_t second = times(1).size();
    EXPECT_EQ(std::min(first, second), 0u);
    EXPECT_EQ(std::max(first, second), 1000u);
}

}  // namespace
}  // namespace cloudstep
