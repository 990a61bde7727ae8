#include <gtest/gtest.h>

#include "game/homeland/brewery/brewliquor_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/errors/homeland.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

// Tiles are named pnlGood<row>_<place>, with materials in row 1 and waters in row 2. These four
// are tiles 1_1, 1_3, 2_2 and 2_3; the well water at 2_1 needs no id here because brewing takes
// none from the bag.
constexpr GoodsId kGrainYeast{123111};
constexpr GoodsId kGanodermaYeast{123109};
constexpr GoodsId kSpring{123108};
constexpr GoodsId kDew{123107};

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Sums over all the liquor entries, so a brew of three raises it by 3 whichever liquors come out.
Amount liquorsHeld() {
    Amount count = 0;
    for (const StoreEntry& entry : BrewliquorModel::homelandLiquors()) count += entry.count;
    return count;
}

TEST(BreweryJourney, ChooseAMaterialAndAWaterBrewThreeAndSeeTheLiquors) {
    Game game;
    game.enter("veteran");
    EXPECT_FALSE(model<BrewliquorModel>().isEntered());
    openBrewery(game);
    EXPECT_TRUE(model<BrewliquorModel>().isEntered()) << "the homeland's hint goes";
    // The first material and the well water are chosen at first.
    game.expectText("sys_makebrew/txtName1", "灵谷酒曲");
    game.expectText("sys_makebrew/txtName2", "井水");
    game.expectText("sys_makebrew/txtDesc2", "取之不尽");
    EXPECT_TRUE(game.isShown("sys_makebrew/pnlGood1_1/imgChoose"));

    game.tap("sys_makebrew/pnlGood2_2");
    game.expectText("sys_makebrew/txtName2", "山泉水");
    // Choosing is exclusive within a row: the mark has to leave the first water as it appears on
    // the second.
    EXPECT_FALSE(game.isShown("sys_makebrew/pnlGood2_1/imgChoose"));
    EXPECT_TRUE(game.isShown("sys_makebrew/pnlGood2_2/imgChoose"));
    // Taken before the brew, so the checks below compare differences and don't depend on how much
    // the veteran starts with.
    const Amount yeast = held(kGrainYeast);
    const Amount spring = held(kSpring);
    const Amount liquors = liquorsHeld();

    game.tap("sys_makebrew/btnMake", 2);
    game.expectText("pop_make_use/pnlSlot1/txtHave", fmt::format("{}/2", yeast));
    // Counted only after the text above has been found, when a popup is known to exist.
    EXPECT_EQ(game.findAll("pop_make_use").size(), 1U) << "a double tap opens one chooser";
    game.expectText("pop_make_use/pnlSlot2/txtHave", fmt::format("{}/1", spring));
    game.tap("pop_make_use/btn3", 2);
    game.expectText("pop_make_use/lblChooseNumber", "3");
    // The left number is the stock and stays put; the right is the need, 2 yeast for each brew, so
    // 3 brews need 6.
    game.expectText("pop_make_use/pnlSlot1/txtHave", fmt::format("{}/6", yeast));
    game.tap("pop_make_use/btnSure", 2);
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_BrewLiquor::reqBrewLiquor), 1U) << "a double tap brews once";
    EXPECT_EQ(held(kGrainYeast), yeast - 6);
    EXPECT_EQ(held(kSpring), spring - 3);
    EXPECT_EQ(liquorsHeld(), liquors + 3);
    // The cells count again.
    game.expectText("sys_makebrew/pnlGood1_1", std::to_string(yeast - 6));
}

TEST(BreweryJourney, TheStockBoundsTheCountAndAShortStockIsToldBeforeAnything) {
    Game game;
    game.enter("veteran");
    openBrewery(game);
    // The veteran holds 5 of the best yeast and 2 of the dew: two brews at most, the water's limit.
    game.tap("sys_makebrew/pnlGood1_3");
    game.tap("sys_makebrew/pnlGood2_3");
    game.tap("sys_makebrew/btnMake");
    // Jumps to the largest count the stock allows: 5 yeast at 2 each gives 2 with one left over,
    // and 2 dew at 1 each gives 2.
    game.tap("pop_make_use/btn4");
    game.expectText("pop_make_use/lblChooseNumber", "2");
    game.expectText("pop_make_use/pnlSlot1/txtHave", "5/4");
    game.expectText("pop_make_use/pnlSlot2/txtHave", "2/2");
    game.tap("pop_make_use/btn1");
    game.expectText("pop_make_use/lblChooseNumber", "1");
    game.tap("pop_make_use/btnClose");
    game.waitForGone("pop_make_use");
    // Has to come before the brew below, which raises this count.
    EXPECT_EQ(game.server().count(M_BrewLiquor::reqBrewLiquor), 0U) << "closed without brewing";

    // With the well water only the material bounds the count, and its need reads as unlimited.
    game.tap("sys_makebrew/pnlGood2_1");
    game.tap("sys_makebrew/btnMake");
    game.tap("pop_make_use/btn4");
    game.expectText("pop_make_use/lblChooseNumber", "2");
    game.expectText("pop_make_use/pnlSlot2/txtHave", "不限量");
    game.tap("pop_make_use/btnSure");
    dismissRewards(game, "pop_tips_goods_list");
    // Two brews took 4 of the 5, which leaves less than the 2 that one brew needs.
    EXPECT_EQ(held(kGanodermaYeast), 1);
    EXPECT_EQ(held(kDew), 2) << "the well water costs nothing";

    // One yeast left: the brew is refused before any popup.
    game.tap("sys_makebrew/btnMake");
    game.expectToast("紫芝酒曲数量不足，不能酿酒");
    EXPECT_FALSE(game.isShown("pop_make_use"));
}

TEST(BreweryJourney, ARefusalAStalledBrewAndAHostileAnswerLeaveTheStockTrue) {
    Game game;
    game.enter("veteran");
    openBrewery(game);
    const Amount yeast = held(kGrainYeast);
    // Holds for one request: the next brew goes through without the refusal being lifted.
    game.server().refuse(M_BrewLiquor::reqBrewLiquor, HomelandError::mateialsNot);
    game.tap("sys_makebrew/btnMake");
    game.tap("pop_make_use/btnSure");
    game.expectToast("材料不足");
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    EXPECT_EQ(held(kGrainYeast), yeast);

    // A stalled answer: the screen waits, then shows it once.
    game.server().delay(M_BrewLiquor::reqBrewLiquor, 4);
    game.tap("sys_makebrew/btnMake");
    game.tap("pop_make_use/btnSure");
    // Looks halfway through the delay of 4, while the reply is still due.
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    dismissRewards(game, "pop_tips_goods_list");
    // The baseline predates the refusal, so a drop of 2 means the refused and the stalled attempt
    // together cost a single brew.
    EXPECT_EQ(held(kGrainYeast), yeast - 2);

    // A hostile answer naming a liquor that no row has, and no bonus list: the known liquor alone is shown.
    const ExpectedFaults faults;
    game.serve([] {
        // Replaces the brewing reply with a fixed one that ignores the request and the player, so
        // no stock is compared after it.
        standin::on(M_BrewLiquor::reqBrewLiquor, [](standin::Player&, const M_BrewLiquor::Brew&) {
            return M_BrewLiquor::Brewed{.liquorList =
                                            std::vector<M_BrewLiquor::Liquor>{{.goodsId = GoodsId{134001}, .count = 1},
                                                                              {.goodsId = GoodsId{9}, .count = 2}}};
        });
    });
    game.tap("sys_makebrew/btnMake");
    game.tap("pop_make_use/btnSure");
    game.waitFor("pop_tips_goods_list");
    game.expectText("pop_tips_goods_list", "桃花酿");
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_TRUE(faults.mention("没有美酒9"));
}

TEST(BreweryJourney, TheInvitationsWaitingComeWithTheLoadAndThePush) {
    Game game;
    game.enter("veteran");
    EXPECT_EQ(model<BrewliquorModel>().getLiquorFeast(), 0);
    game.serve([] {
        for (standin::Player* player : standin::players()) player->push(M_BrewLiquor::onSynLiquorFeast, 2);
    });
    // The push arrives some time after serve, hence the wait; going on without the value would
    // make the next check meaningless.
    ASSERT_TRUE(game.waitUntil([] { return model<BrewliquorModel>().getLiquorFeast() == 2; }));
    // Still one request after the change, so the 2 came from the push and not from a second load.
    EXPECT_EQ(game.server().count(M_BrewLiquor::getFeastInfo), 1U);
}

}  // namespace
}  // namespace cloudstep
