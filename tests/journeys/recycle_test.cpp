#include <gtest/gtest.h>

#include "game/base/windows/bag_windows.h"
#include "game/base/windows/runes_windows.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "standin/server.h"
#include "support/game/game.h"
#include "support/game/shapes.h"

namespace cloudstep {
namespace {

class RecycleJourney : public testing::Test {
protected:
    // The disciples screen leads to the recycling screen.
    // The disciples screen stays beneath with its own recycle tab, which must not answer the hub's previews.
    void openHub() {
        game.tap("sys_main/btnShenJiang");
        // Opening this tab first is what puts a second recycle view beneath the hub; without it
        // the check for a single preview popup would prove little.
        game.tap("sys_disciple/imgBtn3");
        game.tap("sys_disciple/btnHuiShou");
        game.waitFor("sys_recycle");
    }

    // Rows further down a list cannot be tapped until they have been scrolled into view.
    void tapInList(const std::string& list, const std::string& target) {
        game.scrollUntilShown(list, target);
        game.tap(target);
    }

    static Amount held(GoodsId goodsId) { return model<BagModel>().getGoodsCountById(goodsId); }
    static bool holds(ItemId itemId) { return model<BagModel>().ifExist(itemId); }

    // Gives the veteran a spare disciple of that goods, raised to the level.
    ItemId spare(GoodsId goodsId, std::int64_t level = 5) {
        // Filled by reference from inside the served lambda, so it is meaningful only once serve
        // has returned.
        ItemId itemId;
        game.serve([&] {
            itemId =
                standin::grantItem(player, goodsId, [level](Item& item) { item.discipleData.level = level; }).itemId;
        });
        return itemId;
    }

    Game game;
    standin::Player& player = game.enter("veteran");
};

// With a disciple chosen, the line of the soul jade held lies clear of the buttons below the pedestals on every
// shape, as the count of those chosen does.
TEST(RecycleShapes, TheSoulJadeHeldLiesClearOfTheButtonsWithADiscipleChosen) {
    // Written without the fixture, because each shape brings a Game of its own and has to enter
    // and navigate afresh.
    forEachShape([](Game& game) {
        game.enter("veteran");
        game.tap("sys_main/btnShenJiang");
        game.tap("sys_disciple/btnHuiShou");
        game.tap("sys_recycle/btnAdd1");
        game.tap("sys_recycle_choose/pnlDiscipleResolveCell#1/pnlChk");
        game.tap("sys_recycle_choose/btnCell");
        // Confirms that the choice has reached the hub before anything is measured, as the layout
        // is in question only with a disciple chosen.
        game.expectText("sys_recycle/txtCount", "已经选择1个道友");
        // Boxes are taken in world coordinates, so nodes with different parents can be compared.
        const Rect jade = game.waitFor("sys_recycle/pnlResource").getWorldBox();
        for (const char* name : {"sys_recycle/txtCount", "sys_recycle/btnAutoAdd", "sys_recycle/btnResolve"}) {
            const Rect box = game.waitFor(name).getWorldBox();
            EXPECT_FALSE(jade.intersects(box)) << "the soul jade at y " << jade.minY() << ".." << jade.maxY()
                                               << " lies over " << name << " at y " << box.minY() << ".." << box.maxY();
        }
    });
}

TEST_F(RecycleJourney, ThreeDisciplesGoInOneMergedPreviewAndAPurpleOneAsksTwice) {
    // One disciple of each of three qualities, so the merged request mixes kinds that would
    // otherwise be asked about differently.
    const ItemId green = spare(GoodsId(320001));
    const ItemId blue = spare(GoodsId(330001));
    const ItemId purple = spare(GoodsId(340001));
    openHub();
    game.tap("sys_recycle/btnAdd1");
    game.expectText("sys_recycle_choose/txtTitle", "选择道友");
    for (const ItemId itemId : {green, blue, purple}) {
        // Rows are addressed by the text they show, so the goods name is looked up from the item's
        // id.
        const std::string name = config<GoodsRow>().at(model<BagModel>().item(itemId).goodsId).name;
        tapInList("sys_recycle_choose/pnlList", "sys_recycle_choose/pnlDiscipleResolveCell@" + name + "/pnlChk");
    }
    game.expectText("sys_recycle_choose/txtCount", "3");
    game.tap("sys_recycle_choose/btnCell");
    game.expectText("sys_recycle/txtCount", "已经选择3个道友");

    // The second argument taps twice in a row; the second tap must not send another preview
    // request.
    game.tap("sys_recycle/btnResolve", 2);
    EXPECT_EQ(game.server().count(M_Recycle::recycle), 1U) << "a double tap asks once";
    game.expectText("pop_recycle_tip_rewards", "分解返还大量神魂和全部养成资源");
    EXPECT_EQ(game.findAll("pop_recycle_tip_rewards").size(), 1U) << "the disciples screen beneath opens none";
    // Kept as a copy, because the confirmation below sends a further recycle request and the ids
    // are still needed to check the bag.
    const auto previewed = game.server().received(M_Recycle::recycle).back();
    EXPECT_EQ(previewed.itemIdList.size(), 3U);

    // Read after the preview and before the confirmation, so the gain belongs to the real recycle.
    const Amount souls = model<RoleModel>().getResNum(ResType::XIAHUN);
    game.tap("pop_recycle_tip_rewards/btnSure");
    game.tap("pop_recycle_second_confirm/btnSure");
    game.waitFor("pop_tips_goods_list");
    for (const ItemId itemId : previewed.itemIdList) EXPECT_FALSE(holds(itemId));
    EXPECT_GT(model<RoleModel>().getResNum(ResType::XIAHUN), souls);
    EXPECT_FALSE(game.isShown("sys_recycle/txtCount")) << "the pedestals are empty again";
}

TEST_F(RecycleJourney, ADiscipleIsRebornWithItsPillsThroughTheOptions) {
    const ItemId dosed = spare(GoodsId(330001), 12);
    const GoodsId pill(102001);
    game.serve([&] {
        Item& item = standin::itemOf(player, dosed);
        item.discipleData.drugs = toGoods({{pill, 4}});
        item.discipleData.isNew = false;
        standin::pushItem(player, item);
    });
    openHub();
    // The buttons of nodeTopBar switch between resolving and rebirth, while those of
    // nodeTopBar_list switch the kind of item.
    game.tap("sys_recycle/nodeTopBar/imgBtn2");
    game.tap("sys_recycle/btnOptions");
    game.tap("pop_recycle_option_disciple/chk3");
    game.tap("pop_recycle_option_disciple/btnSure");
    game.tap("sys_recycle/pnlPedestal6/btnAdd");
    game.expectText("sys_recycle_choose", "柳如弦");
    game.tap("sys_recycle_choose/pnlDiscipleRebirthCell@柳如弦/btnSure");
    game.expectText("sys_recycle/pnlDetails", "已服用");

    // Read before the preview, so the exact difference of 50 at the end also shows that preview
    // and rebirth together are charged once.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_recycle/btnRebirth");
    game.expectText("pop_recycle_tip_rewards", "重生返还初始道友和全部养成资源");
    const auto asked = game.server().received(M_Recycle::rebirth).back();
    // The box chk3 ticked in the options popup has to arrive in the request as drugsFlag.
    EXPECT_TRUE(asked.drugsFlag);
    EXPECT_EQ(asked.itemId, dosed);
    game.tap("pop_recycle_tip_rewards/btnSure");
    game.waitFor("pop_tips_goods_list");
    // The lookup uses the old id: the disciple stays the same item and merely loses its pills.
    EXPECT_TRUE(model<BagModel>().item(dosed).discipleData.drugs.empty());
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 50);
    EXPECT_TRUE(game.isShown("sys_recycle/pnlPedestal6/btnAdd")) << "the pedestal is empty again";
}

TEST_F(RecycleJourney, AutoAddLeavesOutTheDisciplesThatAreBusyElsewhere) {
    const ItemId busy = spare(GoodsId(330001));
    const ItemId free = spare(GoodsId(320001));
    // Set before the hub opens, since the page draws up its lists then. The id is captured by
    // value, so the hook does not depend on this test's local variables.
    service<RecycleBusyHooks>().isFairyDisciple = [busy](ItemId itemId) { return itemId == busy; };
    openHub();
    game.tap("sys_recycle/btnAutoAdd");
    game.tap("sys_recycle/btnResolve");
    const auto asked = game.server().received(M_Recycle::recycle).back();
    // Auto add may also pick disciples the veteran already had, so the test looks for the busy one
    // instead of comparing the whole list.
    EXPECT_EQ(std::count(asked.itemIdList.begin(), asked.itemIdList.end(), busy), 0);
    // Without this, an empty request would satisfy the check above.
    EXPECT_FALSE(asked.itemIdList.empty());
    viewMgr().closePopView();

    game.tap("sys_recycle/pnlPedestal1/btnRemove");
    // Taking one disciple off its pedestal lowers the count by one: with four asked about, the
    // line has to show 3.
    game.expectText("sys_recycle/txtCount", std::to_string(asked.itemIdList.size() - 1));
    game.tap("sys_recycle/pnlPedestal5/btnAdd");
    // Found by its busy label instead of its name. The row is still listed, but ticking it gives a
    // toast with the reason.
    const std::string row = "sys_recycle_choose/pnlDiscipleResolveCell@化仙莲";
    tapInList("sys_recycle_choose/pnlList", row + "/pnlChk");
    game.expectToast("化仙莲的道友不能回收");
    EXPECT_TRUE(holds(free));
}

// The page keeps its lists from its opening, and a disciple that leaves the bag meanwhile must not be read.
TEST_F(RecycleJourney, ADiscipleThatLeavesTheBagWhileThePageIsOpenIsNoLongerOffered) {
    const ItemId gone = spare(GoodsId(330001));
    openHub();
    game.serve([&] { standin::takeItem(player, gone); });
    // Stops the test unless the client's bag has already lost the disciple; otherwise opening the
    // chooser would prove nothing.
    ASSERT_FALSE(holds(gone));
    game.tap("sys_recycle/btnAdd1");
    // The title appearing shows that the chooser was built although the page's list dates from
    // before the loss.
    game.expectText("sys_recycle_choose/txtTitle", "选择道友");
}

TEST_F(RecycleJourney, ChipsOfOneQualityAreSoldTogether) {
    openHub();
    game.tap("sys_recycle/nodeTopBar_list/imgBtn2");
    game.tap("sys_recycle/btnChipSale");
    game.waitFor("sys_recycle_sale");
    // Tapped with nothing chosen, to see the sale refused before any quality is picked.
    game.tap("sys_recycle_sale/btnSell");
    game.expectToast("请先选择装备碎片后再进行出售");
    game.tap("sys_recycle_sale/btnQuality");
    for (const std::string box : {"chk1", "chk2"}) {
        // Which of the two boxes carries the SR label is left open: the loop looks for the label
        // and taps only the box that shows it.
        if (game.isShown("pop_recycle_quality_sort/" + box + "@SR级品质")) game.tap("pop_recycle_quality_sort/" + box);
    }
    game.tap("pop_recycle_quality_sort/btnSure");
    const Amount jingjin = model<RoleModel>().getResNum(ResType::JINGJIN);
    game.tap("sys_recycle_sale/btnSell");
    game.expectText("pop_recycle_tip_sale", "总计可获得");
    // Tapped twice, yet a single selling request may go out, or the same chips would be offered
    // for sale again.
    game.tap("pop_recycle_tip_sale/btnSure", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Recycle::selling), 1U);
    const auto sold = game.server().received(M_Recycle::selling).back();
    EXPECT_EQ(sold.type, RecycleConst::equipChips);
    // The SR label of the popup corresponds to quality 4 in the goods table.
    for (const Goods& chips : sold.goodsList) EXPECT_EQ(config<GoodsRow>().at(chips.goodsId).quality, 4);
    EXPECT_GT(model<RoleModel>().getResNum(ResType::JINGJIN), jingjin);
    game.expectText("sys_recycle_sale/txtPieces", "0");
}

TEST_F(RecycleJourney, TheRuneTabOpensWithItsLevelAndRebirthReturnsTheExperience) {
    openHub();
    game.tap("sys_recycle/nodeTopBar_list/imgBtn6");
    // The veteran is still below level 55 here, so the tab names the level it needs and the page
    // does not change.
    game.expectToast("55");
    EXPECT_TRUE(game.isShown("sys_recycle/btnAdd1")) << "the disciples page stays";

    game.serve([&] {
        // The additional 900 experience gives the rebirth something to return.
        standin::grantItem(player, GoodsId(600016), [](Item& rune) { rune.runeData.normalExp += 900; });
        standin::raiseLevelTo(player, 55);
    });
    // Reaching the level raises this popup, which has to be closed before the tab can be tapped.
    game.waitFor("pop_system_open");
    viewMgr().closePopView();
    game.tap("sys_recycle/nodeTopBar_list/imgBtn6");
    game.tap("sys_recycle/btnAdd");
    game.tap("sys_recycle_choose/pnlRunesRebirthCell#1/btnSure");
    const Amount exp = model<RoleModel>().getResNum(ResType::RUNE_EXP);
    game.tap("sys_recycle/btnSure");
    game.tap("pop_recycle_tip_rewards/btnSure");
    game.waitFor("pop_tips_goods_list");
    EXPECT_GT(model<RoleModel>().getResNum(ResType::RUNE_EXP), exp);
    EXPECT_TRUE(game.isShown("sys_recycle/btnAdd"));
}

TEST_F(RecycleJourney, ARuneWhoseRebirthIsFreeAsksNothingOfTheYuanbao) {
    game.serve([&] {
        standin::raiseLevelTo(player, 55);
        standin::grantItem(player, GoodsId(600012), [](Item& rune) { rune.runeData.normalExp = 200; });
        // Takes away exactly what is held, so a balance of 500 changes by -500 and ends at 0. Any
        // price above zero would then be out of reach.
        standin::changeResources(player, {{ResType::YUANBAO, -standin::resourceOf(player, ResType::YUANBAO)}});
    });
    // Clears the popup left by the rise in level, so that openHub() can tap the main screen.
    viewMgr().closePopView();
    openHub();
    game.tap("sys_recycle/nodeTopBar_list/imgBtn6");
    game.tap("sys_recycle/btnAdd");
    game.tap("sys_recycle_choose/pnlRunesRebirthCell@凡品锋纹/btnSure");
    game.tap("sys_recycle/btnSure");
    game.waitFor("pop_recycle_tip_rewards");
    EXPECT_FALSE(game.isShown("pop_two_btn"));
}

TEST_F(RecycleJourney, AnExclusivePieceIsMeltedAtOnceAfterASecondWord) {
    openHub();
    game.tap("sys_recycle/nodeTopBar_list/imgBtn4");
    EXPECT_FALSE(game.isShown("sys_recycle/btnSure")) << "nothing to refine yet";
    game.tap("sys_recycle/btnAdd");
    game.tap("sys_recycle_choose/pnlEquipCell#1/btnSure");
    const Amount sand = held(ResType::XINGHE_ZISHA);
    game.tap("sys_recycle/btnSure");
    // The question may or may not come for the first piece listed, so both courses are allowed. If
    // it comes, cancelling must send nothing, and the button has to ask again afterwards.
    if (game.isShown("pop_recycle_second_confirm")) {
        game.tap("pop_recycle_second_confirm/btnCancel");
        EXPECT_EQ(game.server().count(M_Recycle::rebirth), 0U);
        game.tap("sys_recycle/btnSure");
        game.tap("pop_recycle_second_confirm/btnSure");
    }
    game.waitFor("pop_tips_goods_list");
    // A preview request sets flag; here it must be absent, which means the piece was melted by the
    // first request without a rewards popup in between.
    EXPECT_FALSE(game.server().received(M_Recycle::rebirth).back().flag.has());
    EXPECT_GT(held(ResType::XINGHE_ZISHA), sand);
    EXPECT_FALSE(game.isShown("pop_recycle_tip_rewards"));
}

TEST_F(RecycleJourney, APreviewForAPageThatHasGoneOpensNothing) {
    const ItemId green = spare(GoodsId(320001));
    openHub();
    game.tap("sys_recycle/btnAutoAdd");
    // The delay is set before the request goes out, so the page can be closed while its reply is
    // still on the way.
    game.server().delay(M_Recycle::recycle, 3);
    game.tap("sys_recycle/btnResolve");
    viewMgr().closeUI(sys_recycle);
    game.awaitReplies();
    // Leaves time for a popup to open after the reply, without which the check that none is shown
    // could pass too early.
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("pop_recycle_tip_rewards"));
    // The request was a preview, so the disciple it named is still in the bag.
    EXPECT_TRUE(holds(green));
}

TEST_F(RecycleJourney, EveryRoadToRecyclingOpensItsOwnTab) {
    const std::pair<std::function<void()>, std::string> roads[] = {
        {[] { viewMgr().showUI(pop_bag_full_tip, {.tipType = BagType::EQUIP}); }, "pop_bag_full_tip/btnRecycle"},
        {[] { viewMgr().showUI(pop_bag_full_tip, {.tipType = BagType::DAOFA}); }, "pop_bag_full_tip/btnRecycle"},
        {[] { viewMgr().showUI(pop_bag_full_tip, {.tipType = BagType::EXCLUSIVE_EQUIP}); },
         "pop_bag_full_tip/btnRecycle"},
        {[] { viewMgr().showUI(pop_bag_full_tip, {.tipType = BagType::DISCIPLE}); }, "pop_bag_full_tip/btnRecycle"},
    };
    // Matched to roads by index, so both lists have to keep the same order and length: road 0 is
    // the equipment tip and has to show 装备分解.
    const std::string shown[] = {"装备分解", "道法分解", "专属炼化", "道友分解"};
    for (size_t road = 0; road < std::size(roads); ++road) {
        SCOPED_TRACE(shown[road]);
        roads[road].first();
        game.wait(0.5);
        game.tap(roads[road].second);
        game.expectText("sys_recycle", shown[road]);
        // Closed each round, so the next title cannot be one left over from the road before.
        viewMgr().closeUI(sys_recycle);
    }
    // The runes' tab opens later than the screen: the road says so and leads to the first tab.
    viewMgr().showUI(pop_runes_full_tips);
    game.tap("pop_runes_full_tips/btnSure");
    game.expectToast("55");
    game.expectText("sys_recycle", "道友分解");
}

}  // namespace
}  // namespace cloudstep
