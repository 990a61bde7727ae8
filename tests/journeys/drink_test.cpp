#include <gtest/gtest.h>

#include "engine/widgets/page_view.h"
#include "game/base/windows/brewery_windows.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/errors/homeland.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr GoodsId kPine{134013};       // affinity 65, capacity 26, tipsy 15
constexpr GoodsId kPeach{134001};      // 25, 12, 12
constexpr GoodsId kChrysanth{134022};  // 22, 14, 14
constexpr GoodsId kRice{134003};       // 10, 5, 8
constexpr GoodsId kCrimson{350013};    // fifth in the lineup, at affinity 0 with 20 of 100

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

std::string cellOf(std::string_view liquor) {
    return fmt::format("sys_niangjiu_drink/pnlLiquor@{}/cellGoods", liquor);
}

// The road a player takes: the lineup, a disciple's details, and their drink button.
void openDrinking(Game& game, int place) {
    game.tap("win_botton/btnZhenRong");
    game.tap(fmt::format("sys_lineup/imgRW{}", place));
    game.tap("sys_lineup/pnlClick");
    game.tap("pop_lineup_details/btnDrink", 2);
    game.waitFor("sys_niangjiu_drink/pvDisciple");
}

// Drinks and waits until the floaters have gone and the label is settled.
void drink(Game& game, std::string_view liquor) {
    game.tap(cellOf(liquor));
    game.wait(6);
}

TEST(DrinkJourney, DrinkToALevelSeeTheFloatersAndRaiseTheCapacityThatTheDrinksGathered) {
    Game game;
    game.enter("veteran");
    openDrinking(game, 5);
    EXPECT_EQ(game.findAll("sys_niangjiu_drink").size(), 1U) << "a double tap opens one screen";
    game.expectText("sys_niangjiu_drink/pnlPage@殷红绡", "殷红绡");
    game.expectText("sys_niangjiu_drink/txtLevel", "0级");
    game.expectText("sys_niangjiu_drink/txtExp", "20/100");

    const Amount pine = held(kPine);
    game.tap(cellOf("松醪"));
    game.expectText("sys_niangjiu_drink/txtExp", "85/100");
    EXPECT_TRUE(game.shows("*", "饮用美酒")) << "the drink floater";
    EXPECT_EQ(held(kPine), pine - 1);
    // The last pine wine is gone: its cell is grey and takes no tap.
    game.tap(cellOf("松醪"));
    EXPECT_EQ(game.server().count(M_BrewLiquor::reqDrinkingLiquor), 1U);
    game.wait(6);

    // The next one passes the level: the bar runs, the level-up floater comes, and the label follows it.
    game.tap(cellOf("桃花酿"));
    game.expectText("*", "亲密度升级");
    game.expectText("*", "亲密度提升至1级");
    EXPECT_TRUE(game.shows("sys_niangjiu_drink/txtLevel", "0级")) << "the label waits for the floaters";
    // A liquor tapped during the level-up is a drink of its own; the level still reaches the label at the end.
    game.tap(cellOf("菊花酒"));
    EXPECT_EQ(game.server().count(M_BrewLiquor::reqDrinkingLiquor), 3U);
    game.expectText("sys_niangjiu_drink/txtLevel", "1级");
    game.expectText("sys_niangjiu_drink/txtExp", "32/200");
    game.expectText("sys_niangjiu_drink/pnlAttr1", "18");
    game.wait(6);

    drink(game, "菊花酒");
    game.expectText("sys_niangjiu_drink/txtExp", "54/200");

    // The four drinks gathered 66 of the 60 that capacity needs.
    game.tap("sys_niangjiu_drink/btnCapacity");
    game.expectText("pop_niangjiu_capacity/txtDesc1", "滴酒不沾");
    game.expectText("pop_niangjiu_capacity/txtDesc2", "浅尝辄止");
    game.expectText("pop_niangjiu_capacity/txtPercent", "66/60");
    // A double tap on a stalled server: one raise.
    game.server().delay(M_BrewLiquor::liquorCapacityLvUp, 3);
    game.tap("pop_niangjiu_capacity/btnSure", 2);
    game.waitFor("pop_niangjiu_capacity/pnlUp");
    EXPECT_EQ(game.server().count(M_BrewLiquor::liquorCapacityLvUp), 1U) << "a double tap raises once";
    game.expectText("pop_niangjiu_capacity/txtState1", "滴酒不沾");
    game.expectText("pop_niangjiu_capacity/txtState2", "浅尝辄止");
    game.expectText("pop_niangjiu_capacity/txtNum2", "1%");
    EXPECT_FALSE(game.isShown("pop_niangjiu_capacity/pnlContent"));
    game.wait(0.5);
    game.tap("pop_niangjiu_capacity/pnlUp");
    game.waitForGone("pop_niangjiu_capacity");
    // The raise added its bonus to the affinity's attributes.
    game.expectText("sys_niangjiu_drink/pnlAttr1", "19");

    // Raised once, the next rank wants more than is left.
    game.tap("sys_niangjiu_drink/btnCapacity");
    game.expectText("pop_niangjiu_capacity/txtPercent", "6/120");
    game.tap("pop_niangjiu_capacity/btnSure");
    game.expectToast("酒量经验不足，无法提升");
    EXPECT_TRUE(game.isShown("pop_niangjiu_capacity/pnlContent"));
    // The refusal frees the button for another try.
    game.wait(2);
    game.tap("pop_niangjiu_capacity/btnSure");
    EXPECT_EQ(game.server().count(M_BrewLiquor::liquorCapacityLvUp), 3U);
}

TEST(DrinkJourney, AStalledDrinkLandsOnceARefusalSaysWhyAndAHostileReplyShowsOnlyWhatIsTrue) {
    Game game;
    game.enter("veteran");
    openDrinking(game, 5);
    game.expectText("sys_niangjiu_drink/txtExp", "20/100");

    // A stalled drink: the pages hold still until it lands, and it lands once.
    const Amount rice = held(kRice);
    game.server().delay(M_BrewLiquor::reqDrinkingLiquor, 4);
    game.tap(cellOf("米酒"), 2);
    EXPECT_FALSE(game.canTap("sys_niangjiu_drink/btnGoL")) << "the pages wait for the drink";
    game.expectText("sys_niangjiu_drink/txtExp", "30/100");
    game.expectText("sys_niangjiu_drink/pnlPage@殷红绡", "殷红绡");
    EXPECT_EQ(held(kRice), rice - 1);
    EXPECT_EQ(game.server().count(M_BrewLiquor::reqDrinkingLiquor), 1U);
    game.wait(6);

    // A refusal says why, and the pages turn again.
    game.server().refuse(M_BrewLiquor::reqDrinkingLiquor, HomelandError::affinityMaxLevel);
    game.tap(cellOf("米酒"));
    game.expectToast("亲密度已经达到最大等级,无法继续喝酒");
    EXPECT_EQ(held(kRice), rice - 1);
    game.tap("sys_niangjiu_drink/btnGoL");
    game.waitUntil([&] { return !game.shows("sys_niangjiu_drink/txtExp", "30/100"); });
    EXPECT_FALSE(game.shows("sys_niangjiu_drink/txtExp", "30/100")) << "another disciple is shown";
    game.tap("sys_niangjiu_drink/btnGoR");
    game.expectText("sys_niangjiu_drink/txtExp", "30/100");

    // A hostile reply: a level that no row has, an attribute that no row names, and the drink that made them dead
    // drunk. The screen shows the notice, which a tap ends, and no bar runs for a minute.
    const ExpectedFaults faults;
    game.serve([] {
        standin::on(M_BrewLiquor::reqDrinkingLiquor, [](standin::Player&, const M_BrewLiquor::Drink&) {
            return M_BrewLiquor::Affinity{
                .affinityExp = 7,
                .affinityLevel = 99,
                .tipsy = -5,
                .addAttrs = std::vector<M_BrewLiquor::Attr>{{.attrType = 999, .attrValue = 3}},
                .dubleFlag = true,
                .liquorCapacityExp = 1};
        });
    });
    game.tap(cellOf("米酒"));
    game.expectText("sys_niangjiu_drink/pnlToast", "已经酩酊大醉");
    game.expectText("sys_niangjiu_drink/pnlToast", "殷红绡");
    // Dead drunk, the level shows at once.
    game.expectText("sys_niangjiu_drink/txtLevel", "99级");
    game.wait(0.5);
    game.tap("sys_niangjiu_drink/pnlToast");
    game.waitForGone("sys_niangjiu_drink/pnlToast");
    game.expectText("sys_niangjiu_drink/txtExp", "7/0");
    game.wait(6);
    game.tap("sys_niangjiu_drink/btnGoL");
    game.waitUntil([&] { return !game.shows("sys_niangjiu_drink/txtLevel", "99级"); });
    EXPECT_FALSE(game.shows("sys_niangjiu_drink/txtLevel", "99级")) << "the pages turn after the notice";
}

TEST(DrinkJourney, TheBreweryLeadsHereAndTheListFollowsItsCategoryAndOrder) {
    Game game;
    game.enter("veteran");
    openBrewery(game);
    game.tap("sys_makebrew/btnDrink");
    game.waitFor("sys_niangjiu_drink/pvDisciple");
    // Without a disciple named, the first page of the lineup.
    game.expectText("sys_niangjiu_drink/pnlPage@凌霜华", "凌霜华");
    EXPECT_FALSE(game.isShown("sys_niangjiu_drink/btnGoL"));

    // The second category, then the order flipped: quality descending.
    game.tap("sys_niangjiu_drink/btnAll");
    game.tap("sys_niangjiu_drink/btnSelest2");
    game.expectText("sys_niangjiu_drink/txtAll", "清酒");
    EXPECT_FALSE(game.isShown("sys_niangjiu_drink/pnlLiquor@米酒"));
    game.tap("sys_niangjiu_drink/btnSort");
    game.expectText("sys_niangjiu_drink/btnSort", "降序");
    const std::string shown = game.textOf("sys_niangjiu_drink/lvLiquor");
    EXPECT_LT(shown.find("松醪"), shown.find("竹叶青"));
    // "All" is always ascending.
    game.tap("sys_niangjiu_drink/btnAll");
    game.tap("sys_niangjiu_drink/btnSelest4");
    game.expectText("sys_niangjiu_drink/btnSort", "升序");
    const std::string all = game.textOf("sys_niangjiu_drink/lvLiquor");
    EXPECT_LT(all.find("米酒"), all.find("松醪"));

    game.tap("sys_niangjiu_drink/btnClose");
    game.waitFor("sys_makebrew/btnMake");
}

TEST(DrinkJourney, ASwipeTurnsThePageAndTheCatalogueAddsADiscipleFromOutsideTheLineupLast) {
    Game game;
    game.enter("veteran");
    openDrinking(game, 2);
    game.expectText("sys_niangjiu_drink/txtExp", "40/550");
    // A swipe turns to the next disciple, the second of the lineup's drinkers, who has not drunk yet: the panel
    // shows them at once, while the page takes half a second to slide in, starting a moment after the release.
    auto& view = dynamic_cast<PageView&>(game.waitFor("sys_niangjiu_drink/pvDisciple"));
    game.drag("sys_niangjiu_drink/pvDisciple", {-260, 0});
    game.expectText("sys_niangjiu_drink/txtExp", "0/100", 0);
    EXPECT_TRUE(game.isShown("sys_niangjiu_drink/btnGoL"));
    ASSERT_TRUE(view.isAutoScrolling()) << "a quarter of a second after the release the page still slides";
    int frames = 0;
    for (; view.isAutoScrolling() && frames < 60; ++frames) game.step();
    EXPECT_NEAR(frames * TestDriver::kFrameSeconds, 0.27, 0.07) << "it comes to rest 0.52 s after the release";
    EXPECT_EQ(view.getCurrentPageIndex(), 1);
    EXPECT_NEAR(view.getContentOffset().x, -view.getContentSize().width, 1);

    // One from outside the lineup gets a page of its own, last; a second takes that page's place.
    const size_t pages = game.findAll("sys_niangjiu_drink/pvDisciple/pnlPage").size();
    game.tap("sys_niangjiu_drink/btnCatalog");
    game.tap("pop_niangjiu_god_list/pnlList1/pnlCell1@姬扶摇");
    game.waitForGone("pop_niangjiu_god_list");
    game.waitUntil([&] { return !game.isShown("sys_niangjiu_drink/btnGoR"); });
    EXPECT_FALSE(game.isShown("sys_niangjiu_drink/btnGoR")) << "the added page is the last";
    EXPECT_EQ(game.findAll("sys_niangjiu_drink/pvDisciple/pnlPage").size(), pages + 1);
    game.expectText("sys_niangjiu_drink/pvDisciple", "姬扶摇");
    game.expectText("sys_niangjiu_drink/txtLevel", "0级");
    // It drinks like the others.
    game.tap(cellOf("米酒"));
    game.expectText("sys_niangjiu_drink/txtExp", "10/100");

    // A lineup disciple chosen in the catalogue only turns to its page.
    game.wait(6);
    game.tap("sys_niangjiu_drink/btnCatalog");
    game.tap("pop_niangjiu_god_list/pnlList1/pnlCell1@凌霜华");
    game.waitForGone("pop_niangjiu_god_list");
    game.expectText("sys_niangjiu_drink/txtExp", "40/550");
    EXPECT_EQ(game.findAll("sys_niangjiu_drink/pvDisciple/pnlPage").size(), pages + 1);
}

TEST(DrinkJourney, TheCombineOpensOnlyWhenACategoryLeadsWithALiquorThatCombines) {
    Game game;
    game.enter("veteran");
    openDrinking(game, 2);
    game.tap("sys_niangjiu_drink/btnMake", 2);
    game.waitFor("pop_make_use");
    EXPECT_EQ(game.findAll("pop_make_use").size(), 1U);
    game.tap("pop_make_use/btnClose");
    game.waitForGone("pop_make_use");

    // With the cellar empty there is nothing to combine and nothing to list.
    game.serve([] {
        for (standin::Player* player : standin::players()) {
            for (const GoodsRow& row : config<GoodsRow>()) {
                if (row.goodsType != GoodsType::WINE) continue;
                if (const Amount count = standin::countOf(*player, row.id); count > 0)
                    standin::spend(*player, {{row.id, count}});
            }
        }
    });
    ASSERT_TRUE(game.waitUntil([] { return BrewliquorModel::homelandLiquors().empty(); }));
    game.tap("sys_niangjiu_drink/btnMake");
    game.expectToast("上仙，你没有美酒可以合成");
    EXPECT_FALSE(game.isShown("pop_make_use"));
    // Listed anew, the empty cellar leads to the brewery instead.
    game.tap("sys_niangjiu_drink/btnAll");
    game.tap("sys_niangjiu_drink/btnSelest1");
    game.tap("sys_niangjiu_drink/btnHuoQu");
    game.waitFor("sys_makebrew/btnMake");
    game.waitForGone("sys_niangjiu_drink");
}

TEST(DrinkJourney, AtTheTopRankTheCapacityPopupOffersNoRaiseAndMeasuresByTheRankBelow) {
    Game game;
    game.enter("veteran");
    game.serve([] {
        standin::on(M_BrewLiquor::getLiquorCapacity, [](standin::Player&, GoodsId) {
            return M_BrewLiquor::Capacity{.capacityLevel = 7, .capacityExp = 300};
        });
    });
    openDrinking(game, 2);
    game.tap("sys_niangjiu_drink/btnCapacity");
    game.expectText("pop_niangjiu_capacity/txtDesc1", "酒中仙");
    game.expectText("pop_niangjiu_capacity/txtValue1", "20%");
    game.expectText("pop_niangjiu_capacity/txtDesc2", "酒量已达上限");
    game.expectText("pop_niangjiu_capacity/txtPercent", "300/950");
    EXPECT_FALSE(game.isShown("pop_niangjiu_capacity/btnSure"));
    EXPECT_FALSE(game.isShown("pop_niangjiu_capacity/txtValue2"));
}

TEST(DrinkJourney, ALineupWithoutADrinkerShowsTheNoticeAndATapOnALiquorSendsNothing) {
    Game game;
    standin::Player& player = game.enter("sober");
    game.serve([&player] {
        standin::raiseLevelTo(player, 30);
        standin::grant(player, {{kRice, 2}});
    });
    game.awaitReplies();
    tapUntilGone(game, "pop_system_open");
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    tapUntilGone(game, "pop_xuanjing_open_preview");
    game.tap("sys_xuanjing/btnNiangJiu");
    game.waitFor("sys_makebrew/btnMake");
    game.wait(0.5);
    tapUntilGone(game, "pop_xuanjing_open_preview");
    game.tap("sys_makebrew/btnDrink");
    game.waitFor("sys_niangjiu_drink/pnlNull");
    EXPECT_FALSE(game.isShown("sys_niangjiu_drink/pnlCenter"));
    EXPECT_FALSE(game.isShown("sys_niangjiu_drink/btnCapacity"));
    EXPECT_FALSE(game.isShown("sys_niangjiu_drink/btnCatalog"));
    game.tap(cellOf("米酒"));
    EXPECT_EQ(game.server().count(M_BrewLiquor::reqDrinkingLiquor), 0U);
}

}  // namespace
}  // namespace cloudstep
