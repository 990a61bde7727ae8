#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/homeland.h"
#include "standin/feature.h"
#include "standin/features/brewliquor.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr std::string_view kSwop = "pop_niangjiu_liquorswop";
constexpr std::string_view kReset = "pop_niangjiu_reset";
constexpr std::string_view kCatalogue = "pop_niangjiu_god_list";
constexpr std::string_view kPicker = "sys_niangjiu_select";
constexpr GoodsId kLingShuangHua{350025};
constexpr GoodsId kYinHongXiao{350013};
constexpr GoodsId kRiceWine{134003};
constexpr GoodsId kPeachWine{134001};

// Both parts are copied into strings first because string_view has no operator+ that would join
// them with the slash.
std::string at(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// The brewery's drinking screen, whose buttons open the catalogue, the swap, the reset and the combine.
void openDrinking(Game& game) {
    openBrewery(game);
    game.tap("sys_makebrew/btnDrink");
    game.waitFor("sys_niangjiu_drink/pvDisciple");
    game.awaitReplies();
}

// The button is tapped twice on purpose: findAll must still count one window. Waiting for replies
// at the end means that callers look at a window whose data has arrived.
void open(Game& game, std::string_view button, std::string_view window) {
    game.tap(fmt::format("sys_niangjiu_drink/{}", button), 2);
    game.waitFor(window);
    EXPECT_EQ(game.findAll(window).size(), 1U) << "a double tap opens one " << window;
    game.awaitReplies();
}

// Needs the swap popup to be showing already. It fills the slot whose button is given, finding the
// disciple by name so the row's position in the picker doesn't matter, and returns once the popup
// is back on screen.
void choose(Game& game, std::string_view slot, std::string_view name) {
    game.tap(at(kSwop, slot));
    game.waitFor(at(kPicker, "pnlList"));
    EXPECT_FALSE(game.isShown(kSwop)) << "the popup waits hidden behind the picker";
    game.tap(fmt::format("{}/pnlTiao1@{}/btnAdd", kPicker, name));
    game.waitForGone(kPicker);
    game.waitFor(kSwop);
}

TEST(AffinityJourney, ASwapTakesTwoDisciplesFromThePickerPaysAndEmptiesItsSlots) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openDrinking(game);
    // Holding back the affinity list leaves a moment in which the popup is open without its data;
    // the check that the slot can't be tapped belongs to that moment and has to come before
    // awaitReplies.
    game.server().delay(M_BrewLiquor::getAffinityList, 2);
    game.tap("sys_niangjiu_drink/btnExchange");
    game.waitFor(kSwop);
    EXPECT_FALSE(game.canTap(at(kSwop, "btnItem1"))) << "the slots wait for the affinity levels";
    game.awaitReplies();
    game.expectText(at(kSwop, "txtPrice"), "200");
    // With both slots empty the button only asks for a choice, in the same words that the picker
    // carries as its title.
    game.tap(at(kSwop, "btnSure"));
    game.expectToast("请选择要互换的道友");

    // The picker: the higher level first, quality below purple left out.
    game.tap(at(kSwop, "btnItem1"));
    game.waitFor(at(kPicker, "pnlList"));
    game.expectText(at(kPicker, "txtTitle"), "请选择要互换的道友");
    game.expectText(at(kPicker, "pnlTiao1#1/txtName"), "凌霜华");
    game.expectText(at(kPicker, "pnlTiao1#1/txtQmNum"), "3级");
    game.expectText(at(kPicker, "pnlTiao1#1/txtJlNum"), "2级");
    game.expectText(at(kPicker, "pnlTiao1#2/txtName"), "瑶光元君");
    EXPECT_TRUE(game.isShown(at(kPicker, "pnlTiao1#1/imgCzBg")));
    // The second tap of the pair must do no harm: the picker still closes, and slot one holds the
    // disciple of the first row.
    game.tap(at(kPicker, "pnlTiao1#1/btnAdd"), 2);
    game.waitForGone(kPicker);
    game.waitFor(kSwop);
    game.expectText(at(kSwop, "txtName1"), "凌霜华");

    // Closed without a choice, both slots stay; the one chosen is not offered again.
    game.tap(at(kSwop, "btnItem2"));
    game.waitFor(at(kPicker, "pnlList"));
    EXPECT_FALSE(game.shows(kPicker, "凌霜华"));
    game.tap(at(kPicker, "btnClose"));
    game.waitFor(kSwop);
    game.expectText(at(kSwop, "txtName1"), "凌霜华");
    choose(game, "btnItem2", "殷红绡");

    // This one reading serves both balance checks: the swap takes it down by 200, and after the
    // refused swap it must still be down by 200, not 400.
    const Amount before = yuanbao();
    // The delay keeps the first request unanswered while the other two taps land, so a count of
    // one shows that they sent nothing.
    game.server().delay(M_BrewLiquor::drinkingLiquorSwop, 3);
    game.tap(at(kSwop, "btnSure"), 3);
    game.expectToast("弟子喝酒进度互换成功");
    EXPECT_EQ(game.server().count(M_BrewLiquor::drinkingLiquorSwop), 1U) << "a stalled swap goes once";
    EXPECT_EQ(yuanbao(), before - 200);
    game.server().run([&] {
        EXPECT_EQ(standin::drinkingOf(player)[kYinHongXiao].affinityLevel, 3);
        EXPECT_EQ(standin::drinkingOf(player)[kLingShuangHua].affinityLevel, 0);
    });
    game.expectText(at(kSwop, "txtName1"), "点击选择道友");
    game.expectText(at(kSwop, "txtName2"), "点击选择道友");

    // Two who never drank: the server's refusal, and the choices stay.
    choose(game, "btnItem1", "祝炎");
    choose(game, "btnItem2", "姬扶摇");
    game.tap(at(kSwop, "btnSure"));
    game.expectToast("两个未喝过酒的道友不能交换");
    game.expectText(at(kSwop, "txtName1"), "祝炎");
    game.expectText(at(kSwop, "txtName2"), "姬扶摇");
    EXPECT_EQ(yuanbao(), before - 200);
}

TEST(AffinityJourney, AResetShowsItsPriceAndRefundThenGivesTheLiquorsBack) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openDrinking(game);
    open(game, "btnReset", kReset);
    game.waitFor(at(kReset, "pnlCell1"));
    game.expectText(at(kReset, "pnlCell1/txtName"), "凌霜华");
    game.expectText(at(kReset, "pnlCell1/txtLv"), "3级");
    // Three cells shown and a fourth hidden bound the list: the veteran has exactly three
    // disciples to offer here.
    EXPECT_TRUE(game.isShown(at(kReset, "pnlList/pnlCell3")));
    EXPECT_FALSE(game.isShown(at(kReset, "pnlList/pnlCell4")));

    // A stalled preview comes late.
    game.server().delay(M_BrewLiquor::getDrinksInfo, 2);
    game.tap(at(kReset, "pnlCell1"));
    game.waitFor(at(kReset, "pnlContent2"));
    game.expectText(at(kReset, "txtChosen"), "凌霜华");
    game.expectText(at(kReset, "txtQm"), "3");
    game.expectText(at(kReset, "txtJl"), "2");
    game.expectText(at(kReset, "lblGoldIngotNumber"), "90");
    game.waitFor(at(kReset, "pnlRefund/pnlGoods1/cell"));
    game.expectText(at(kReset, "pnlRefund/pnlGoods1"), "米酒");
    game.expectText(at(kReset, "pnlRefund/pnlGoods1"), "6");

    // Cancelling leads back to the list without closing the window. The reset below is made from
    // the second choice, so a cancelled preview must not get in the way of a new one.
    game.tap(at(kReset, "btnCancal"));
    game.waitFor(at(kReset, "pnlContent1"));
    game.tap(at(kReset, "pnlCell1"));
    game.waitFor(at(kReset, "pnlRefund/pnlGoods1/cell"));
    // Both amounts are read just before the reset, so the differences of 6 wines and 90 yuanbao
    // come from it alone.
    const Amount rice = held(kRiceWine);
    const Amount before = yuanbao();
    // Tapped twice; the count below must stay at one, or the price would be paid twice.
    game.tap(at(kReset, "btnSure"), 2);
    game.waitForGone(kReset);
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_BrewLiquor::drinkingLiquorReset), 1U);
    EXPECT_EQ(held(kRiceWine), rice + 6);
    EXPECT_EQ(yuanbao(), before - 90);
    // The record stays in the model with level and experience at zero instead of disappearing, so
    // has_value is asserted before it is read.
    const std::optional<AffinityRecord> record = model<BrewliquorModel>().getAffinityInfoById(kLingShuangHua);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->affinityLevel, 0);
    EXPECT_EQ(record->affinityExp, 0);

    // The reset one has left the list; a hostile preview shows only what the goods table knows.
    const ExpectedFaults faults;
    // Goods 9 comes first and the known wine second. Dropping the unknown one moves the peach wine
    // up to the first cell and leaves the second hidden, instead of leaving a gap.
    game.serve([] {
        standin::on(M_BrewLiquor::getDrinksInfo, [](standin::Player&, GoodsId) {
            return M_BrewLiquor::LiquorList{.liquorList =
                                                std::vector<M_BrewLiquor::Liquor>{{.goodsId = GoodsId{9}, .count = 3},
                                                                                  {.goodsId = kPeachWine, .count = 2}}};
        });
    });
    open(game, "btnReset", kReset);
    game.waitFor(at(kReset, "pnlCell1"));
    EXPECT_FALSE(game.shows(kReset, "凌霜华"));
    game.tap(at(kReset, "pnlCell1"));
    game.waitFor(at(kReset, "pnlRefund/pnlGoods1/cell"));
    game.expectText(at(kReset, "pnlRefund/pnlGoods1"), "桃花酿");
    EXPECT_FALSE(game.isShown(at(kReset, "pnlRefund/pnlGoods2")));
    EXPECT_TRUE(faults.mention("没有美酒9"));
    game.server().run([&] { EXPECT_FALSE(standin::drinkingOf(player)[kLingShuangHua].started()); });
}

TEST(AffinityJourney, TheCatalogueShowsBothRanksAndSendsOnlyAnOwnedDiscipleToDrink) {
    Game game;
    game.enter("veteran");
    openDrinking(game);
    open(game, "btnCatalog", kCatalogue);
    game.expectText(at(kCatalogue, "pnlList1/pnlCell1/txtName"), "凌霜华");
    game.expectText(at(kCatalogue, "pnlList1/pnlCell1/txtLv"), "3级");
    EXPECT_TRUE(game.isShown(at(kCatalogue, "pnlList1/pnlCell1/imgBattle")));
    // The second list stays hidden until its tab button is tapped, and each tab hides the other's
    // list.
    EXPECT_FALSE(game.isShown(at(kCatalogue, "pnlList2")));
    game.tap(at(kCatalogue, "btn2"));
    EXPECT_TRUE(game.isShown(at(kCatalogue, "pnlList2")));
    EXPECT_FALSE(game.isShown(at(kCatalogue, "pnlList1")));
    game.tap(at(kCatalogue, "btn1"));
    ASSERT_TRUE(game.isShown(kCatalogue)) << game.describeScreen();
    // A disciple the role doesn't own gives only a toast and the catalogue stays open; an owned
    // one, tapped below, closes it.
    game.tap(at(kCatalogue, "pnlList1/pnlCell4@太初道人"));
    game.expectToast("您尚未招募过该道友");
    EXPECT_TRUE(game.isShown(kCatalogue));
    // One outside the lineup gets a page of the drinking screen.
    game.tap(at(kCatalogue, "pnlList1/pnlCell1@姬扶摇"));
    game.waitForGone(kCatalogue);
    game.waitFor("sys_niangjiu_drink/pnlPage@姬扶摇");
}

TEST(AffinityJourney, ACombineKeepsItsCountWithinTheStockAndReadsTheTabAgainAfterwards) {
    Game game;
    game.enter("veteran");
    openDrinking(game);
    open(game, "btnMake", "pop_make_use");
    // The veteran's 7 rice wines combine by threes.
    game.expectText("pop_make_use/txtTitle", "合  成");
    game.expectText("pop_make_use/pnlLeft/txtName", "米酒");
    game.expectText("pop_make_use/pnlRight/txtName", "桃花酿");
    // Jumps to the largest count the stock allows: 7 wines by threes make 2 whole combines, which
    // use 6, hence 6/7.
    game.tap("pop_make_use/stepper2/btn4");
    game.expectText("pop_make_use/stepper2/lblChooseNumber", "2");
    game.expectText("pop_make_use/txtCost", "6/7");
    game.tap("pop_make_use/stepper2/btn1");
    game.expectText("pop_make_use/stepper2/lblChooseNumber", "1");
    // Back up from 1 to 2, the count with which the combine is sent.
    game.tap("pop_make_use/stepper2/btn3");
    const Amount peach = held(kPeachWine);
    game.server().delay(M_BrewLiquor::combineLiquor, 3);
    game.tap("pop_make_use/btnSure", 3);
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(game.server().count(M_BrewLiquor::combineLiquor), 1U);
    // Two combines took 2 x 3 = 6 of the 7 rice wines, and each gave one peach wine.
    EXPECT_EQ(held(kRiceWine), 1);
    EXPECT_EQ(held(kPeachWine), peach + 2);
    // One rice wine left: the peach wine leads the tab now.
    game.expectText("pop_make_use/pnlLeft/txtName", "桃花酿");

    // The medicinal tab: two chrysanthemum wines, too few for one combine.
    game.tap("pop_make_use/btnTab3");
    game.expectText("pop_make_use/pnlLeft/txtName", "菊花酒");
    game.expectText("pop_make_use/stepper2/lblChooseNumber", "1");
    game.expectText("pop_make_use/btnSure", "合成材料不足");
    // The jump to the largest count finds no whole combine in two wines, yet the stepper stays at
    // 1 and doesn't fall to 0.
    game.tap("pop_make_use/stepper2/btn4");
    game.expectText("pop_make_use/stepper2/lblChooseNumber", "1");
    game.tap("pop_make_use/btnSure");
    game.expectToast("合成材料不足");
    // Still the one request of the rice wine combine: the tap without enough wines was stopped on
    // the client.
    EXPECT_EQ(game.server().count(M_BrewLiquor::combineLiquor), 1U);
}

}  // namespace
}  // namespace cloudstep
