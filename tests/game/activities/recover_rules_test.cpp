/*
 * Checks the rules for buying back missed resources: the price list of a row, the next price, its
 * title and the name of the purchase place. The tables the rules read are replaced with small
 * ones, so the expected numbers follow from the rows written in each test.
 */
#include <gmock/gmock.h>

#include "game/activities/welfare/recover_rules.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using M_ResourceRecover::RecoverRow;

TEST(RecoverRules, AMallRowContinuesTheDaysPurchasesThatWereLeft) {
    Services services;
    // The mall row's vipPrivil of 4 names the column that holds the daily limit, 10 at level 0.
    dbMgr().replaceTable("vip_info", R"([{"lv": 0, "4": 10}])");
    dbMgr().replaceTable("mall_conf", R"([{"id": 1, "goodsId": 112001, "name": "体力丹", "count": 1,
        "consume": [100002, 50], "discount": [[5, 10, 2], [8, 20, 4]], "vipPrivil": 4}])");
    // Of a limit of 10, the purchases 7 to 10.
    const RecoverRow mall{.recoverType = SpecialResTypeConst::Mall, .times = 4, .extra = 1};
    // Four of ten are left, so six were bought. The 7th and 8th fall under the step that ends at 8
    // and cost 20; the 9th and 10th are past all steps and cost the full 50.
    EXPECT_EQ(recoverPriceList(mall, 0), (std::vector<Amount>{20, 20, 50, 50}));
    // A row's own list wins.
    RecoverRow priced = mall;
    priced.price = {7, 8};
    EXPECT_EQ(recoverPriceList(priced, 0), (std::vector<Amount>{7, 8}));
}

TEST(RecoverRules, DonationsCostFiveMoreThanTheirOwnPrice) {
    Services services;
    dbMgr().replaceTable("guild_contribute_conf",
                         R"([{"id": 1, "costNum": 0, "reward": []}, {"id": 2, "costNum": 20, "reward": []}])");
    // The costs 0 and 20 become 5 and 25.
    EXPECT_EQ(recoverPriceList({.recoverType = SpecialResTypeConst::LMDJ, .times = 2}, 0),
              (std::vector<Amount>{5, 25}));
    EXPECT_TRUE(recoverPriceList({.recoverType = 3, .times = 2}, 0).empty());
}

TEST(RecoverRules, TheNextPriceIsTheEntryAfterThoseBoughtOrTheLast) {
    const std::vector<Amount> prices{10, 20, 30};
    EXPECT_EQ(nextRecoverPrice(prices, 0), 10);
    EXPECT_EQ(nextRecoverPrice(prices, 1), 20);
    // Five bought is past the three entries, so the last price holds; an empty list gives 0.
    EXPECT_EQ(nextRecoverPrice(prices, 5), 30);
    EXPECT_EQ(nextRecoverPrice({}, 1), 0);
}

TEST(RecoverRules, TitlesFillTheirMarkerOnlyForTheMallAndTheTrial) {
    Services services;
    dbMgr().replaceTable("resource_recover", R"([{"id": 3, "title": "斗法%s"}, {"id": 11, "title": "商城购买%s"}])");
    dbMgr().replaceTable("mall_conf", R"([{"id": 5, "goodsId": 112001, "name": "体力丹%s", "count": 1,
        "consume": [100002, 50]}])");
    // Outside the two filled kinds the marker stays in the title as it is.
    EXPECT_EQ(recoverTitle({.recoverType = 3}), "斗法%s");
    // The name goes in once and is not read again.
    EXPECT_EQ(recoverTitle({.recoverType = SpecialResTypeConst::Mall, .extra = 5}), "商城购买体力丹%s");
    EXPECT_EQ(recoverTitle({.recoverType = 9}), "");
}

TEST(RecoverRules, ThePurchasePlaceNamesTheKindAndTheExtraInTwoDigits) {
    // 11 and 5 become 1105, and a row without an extra ends in 00.
    EXPECT_EQ(recoverSource({.recoverType = 11, .extra = 5}), "unit_find_back_reward_1105");
    EXPECT_EQ(recoverSource({.recoverType = 3}), "unit_find_back_reward_0300");
}

}  // namespace
}  // namespace cloudstep
