#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/errors/system.h"
#include "pb/xiange.h"
#include "standin/features/xiange.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr float kRowPitch = 101;

void dragRow(Game& game, int from, int to) {
    game.drag(fmt::format("pop_god_grid_embattle/lblRank#{}", from),
              {0, static_cast<float>(from - to) * (kRowPitch - 1)}, 0.6);
    game.awaitReplies();
}

GridId servedBy(int grid) {
    return model<GodGridModel>().getRecord(grid)->lineupIdx;
}

void openFromLineup(Game& game) {
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR8");
    game.expectText("sys_god_grid_main/lblName", "天枢");
}

TEST(GodGridJourney, AGridIsChosenThenOverlooked) {
    Game game;
    openFromLineup(game);
    game.expectText("sys_god_grid_main/txtBelong", "云中客");
    game.expectText("sys_god_grid_main/txtStar", "15%(+1.5%)几率");

    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    game.expectText("sys_god_grid_main/lblName", "天玑");
    game.expectText("sys_god_grid_main/txtBelong", "祝炎");
    game.expectText("sys_god_grid_main/txtStar", "暂无可装备星元");
    EXPECT_FALSE(game.isShown("sys_god_grid_info"));
    // A locked grid takes no tap.
    EXPECT_FALSE(game.canTap("sys_god_grid_main/pnlGodGridItem7/pnlAll"));
    game.expectText("sys_god_grid_main/pnlGodGridItem7/lblLock", "60级开启");

    // Tapped twice in a row, the selected grid opens one overview.
    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll", 2);
    game.expectText("sys_god_grid_info/lblName", "天玑");
    game.expectText("sys_god_grid_info/pnl_tag1/lblLevel", "Lv.9");
    game.expectText("sys_god_grid_info/pnl_tag2/lblLevel", "10%");
    game.drag("sys_god_grid_info/pageView", {-300, 0});
    game.expectText("sys_god_grid_info/lblName", "天权");
    game.expectText("sys_god_grid_info/pnl_tag1/lblLevel", "Lv.4");
}

// The inlaid element's badge pins to the grid's head, clear of the glyph of the grid's name that the card's ground
// writes up to two fifths of its height, where it covered half of the glyph (枢 read as 松).
TEST(GodGridJourney, TheInlaidElementsBadgeLeavesTheNameGlyphClear) {
    Game game;
    openFromLineup(game);
    const Node& card = game.waitFor("sys_god_grid_main/pnlGodGridItem1/pnlAll");
    const Node& badge = game.waitFor("sys_god_grid_main/pnlGodGridItem1/pnlIcon");
    const float bottom = card.convertToWorldSpace({}).y;
    const float top = card.convertToWorldSpace({0, card.getContentSize().height}).y;
    EXPECT_GT((badge.convertToWorldSpace({}).y - bottom) / (top - bottom), 0.4F);
}

TEST(GodGridJourney, ServedGridsAreExchangedAndARefusalPutsTheRowsBack) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnBuZhen");
    dragRow(game, 2, 3);
    EXPECT_EQ(servedBy(2), GridId(3));
    EXPECT_EQ(servedBy(3), GridId(2));
    EXPECT_EQ(model<GodGridModel>().getRecord(2)->level, 16);
    EXPECT_EQ(game.server().count(M_XianGe::swapLineueDisc), 1u);

    // Refused, the dragged rows go back to whom the grids serve.
    game.server().refuse(M_XianGe::swapLineueDisc, SystemError::illegalOperation);
    dragRow(game, 5, 3);
    game.expectToast("非法操作");
    // Row 3 shows again whom grid 3 serves, though the drag had put another there.
    game.expectText("pop_god_grid_embattle/pnlEmbattle@凌霜华/lblRank", "3");
    game.expectText("pop_god_grid_embattle/pnlEmbattle@殷红绡/lblRank", "5");
    game.expectText("pop_god_grid_embattle/pnlEmbattle@祝炎/lblRank", "2");
    EXPECT_EQ(servedBy(5), GridId(5));

    // A slow reply still lands when the popup has gone.
    game.server().delay(M_XianGe::swapLineueDisc, 1.5);
    game.drag("pop_god_grid_embattle/lblRank#4", {0, -(kRowPitch - 1)}, 0.6);
    game.tap("pop_god_grid_embattle/btnQD");
    game.waitForGone("pop_god_grid_embattle");
    game.awaitReplies();
    EXPECT_EQ(servedBy(4), GridId(5));
    game.tap("sys_god_grid_main/pnlGodGridItem2/pnlAll");
    game.expectText("sys_god_grid_main/txtBelong", "祝炎");
}

TEST(GodGridJourney, MaterialsFedByTapsAndAHoldRaiseTheLevel) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    game.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    game.tap("sys_god_grid_info/btnGoto1");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "9级");
    game.expectText("sys_god_grid_frame/lbl_exp", "63/420");
    const Amount sand = model<BagModel>().getGoodsCountById(GoodsId(119101));

    // Three quick taps feed three, and the bar moves before the server answers.
    game.tap("sys_god_grid_frame/pnlGoods1", 3);
    game.expectText("sys_god_grid_frame/lbl_exp", "93/420");
    game.wait(1);
    game.awaitReplies();
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(119101)), sand - 3);
    EXPECT_LE(game.server().count(M_XianGe::levelUp), 2u);
    EXPECT_EQ(model<GodGridModel>().getRecord(3)->exp, 93);

    // Fed and held back by the spacing of requests, the second goes out for its own grid at the switch.
    game.tap("sys_god_grid_frame/pnlGoods1", 2);
    game.tap("sys_god_grid_frame/btn_sRight");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "4级");
    game.awaitReplies();
    EXPECT_EQ(model<GodGridModel>().getRecord(3)->exp, 113);
    EXPECT_EQ(model<GodGridModel>().getRecord(4)->exp, 28);
    game.tap("sys_god_grid_frame/btn_sLeft");
    game.expectText("sys_god_grid_frame/lbl_exp", "113/420");

    // Held, the big ones carry it past the level, which the server then gives.
    game.hold("sys_god_grid_frame/pnlGoods4", 1.5);
    game.awaitReplies();
    const GodGridRecord& fed = *model<GodGridModel>().getRecord(3);
    EXPECT_GT(fed.level, 10);
    game.expectText("sys_god_grid_frame/lbl_jieduan", fmt::format("{}级", *fed.level));
    EXPECT_LT(model<BagModel>().getGoodsCountById(GoodsId(119104)), 202);
}

TEST(GodGridJourney, OneKeyRisesAsFarAsTheRoleAllows) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "28级");
    game.tap("sys_god_grid_frame/btn_keyRefine");
    game.expectText("pop_once_god_tupo/lbl_nextLv", "29");
    // The grid's name in the colour of its quality.
    const auto& name = dynamic_cast<const Text&>(game.waitFor("pop_once_god_tupo/lbl_name"));
    EXPECT_EQ(name.getTextColor(), getColorByQuality(model<GodGridModel>().getRecord(1)->quality));
    game.tap("pop_once_god_tupo/btn_aTen");
    game.tap("pop_once_god_tupo/btn_aTen");
    game.expectText("pop_once_god_tupo/lbl_nextLv", "49");
    // Level 51 asks for a role of level 51.
    game.tap("pop_once_god_tupo/btn_aTen");
    game.expectToast("已达到突破上限");
    game.expectText("pop_once_god_tupo/lbl_addLv", "22");
    game.tap("pop_once_god_tupo/btn_lTen");
    game.expectText("pop_once_god_tupo/lbl_addLv", "12");
    game.tap("pop_once_god_tupo/btn_add");
    game.tap("pop_once_god_tupo/btn_confirm");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "41级");
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->level, 41);
}

TEST(GodGridJourney, AQualityStepIsPaidAndARefusalChangesNothing) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.tap("sys_god_grid_frame/nodeTopBar/imgBtn2");
    game.expectText("sys_god_grid_frame/lblBeforeTitle", "提品7阶");
    game.expectText("sys_god_grid_frame/txtMidBottom", "达到提品9阶天枢提升至紫色品质");
    const Amount silver = model<BagModel>().getGoodsCountById(GoodsId(100001));

    game.server().refuse(M_XianGe::breakUp, SystemError::illegalOperation);
    game.tap("sys_god_grid_frame/btnTupo");
    game.expectToast("非法操作");
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->breakLv, 7);
    // The step held the grids still for a while.
    game.tap("sys_god_grid_frame/btn_sRight");
    game.expectText("sys_god_grid_frame/lblBeforeTitle", "提品7阶");

    game.wait(1.3);
    game.tap("sys_god_grid_frame/btnTupo");
    game.expectText("sys_god_grid_frame/lblBeforeTitle", "提品8阶", 5);
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->breakLv, 8);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(100001)), silver - 90000);
}

TEST(GodGridJourney, AStarElementIsChosenAndInlaid) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/pnlGodGridItem2/pnlAll");
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.tap("sys_god_grid_frame/nodeTopBar/imgBtn3");
    game.expectText("sys_god_grid_frame/txtDesM", "暂无装备星元,无属性加成");
    // The one that grid 1 holds cannot be inlaid again.
    game.tap("sys_god_grid_frame/pnlGood@破军星元");
    game.expectToast("此星元已装备，无法再次赋元");
    game.tap("sys_god_grid_frame/btnQD");
    game.expectToast("请选择一个有效星元赋元");

    game.tap("sys_god_grid_frame/pnlGood@天罡星元");
    game.expectText("sys_god_grid_frame/txtDesR", "反弹三成伤害");
    game.tap("sys_god_grid_frame/btnQD");
    game.expectToast("恭喜上仙，赋元成功");
    const ItemId inlaid = *model<GodGridModel>().getRecord(2)->xianyuan;
    EXPECT_EQ(model<GodGridModel>().getXianyuanIdByItemId(inlaid), GoodsId(119206));
    game.expectText("sys_god_grid_frame/txtDesM", "反弹三成伤害");
    EXPECT_TRUE(game.isShown("sys_god_grid_frame/pnlGood@天罡星元/imgDressed"));
}

TEST(GodGridJourney, PickedStarElementsAreDevoured) {
    Game game;
    openFromLineup(game);
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto4");
    game.expectText("sys_god_grid_frame/lbl_exp", "40/250");
    game.expectText("sys_god_grid_frame/lblB1", "2%");
    game.expectText("sys_god_grid_frame/lbAdd", "0.5%");
    game.tap("sys_god_grid_frame/btnUp");
    game.expectToast("请添加道具");
    game.tap("sys_god_grid_frame/pnlGoods1@破军星元");
    game.expectToast("该星元已被装备，无法噬元");

    // Picked, unpicked and picked again: the preview follows, and the price of the exp in silver.
    game.tap("sys_god_grid_frame/pnlGoods1@天罡星元");
    game.expectText("sys_god_grid_frame/lbl_exp", "400/250");
    game.expectText("sys_god_grid_frame/lblHaveNum", "7200");
    game.tap("sys_god_grid_frame/pnlGoods1@天罡星元");
    game.expectText("sys_god_grid_frame/lbl_exp", "40/250");
    game.tap("sys_god_grid_frame/pnlGoods1@天罡星元");
    game.tap("sys_god_grid_frame/btnUp");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "噬元4级");
    game.expectText("sys_god_grid_frame/lbl_exp", "150/300");
    EXPECT_FALSE(game.isShown("sys_god_grid_frame/pnlGoods1@天罡星元"));
    EXPECT_EQ(model<GodGridModel>().getRecord(1)->inlayLv, 4);
}

// Grids of a level below the first, and of a quality and steps out of range, show as the first level and the
// nearest quality, and can be chosen.
TEST(GodGridJourney, GridsOfLevelsAndQualitiesOutOfRangeShowAsTheNearest) {
    Game game;
    openFromLineup(game);
    standin::Player& player = game.server().player("veteran");
    game.serve([&] {
        standin::setGodGrid(player, {.idx = 1,
                                     .lineupIdx = GridId(1),
                                     .level = 0,
                                     .exp = -9,
                                     .quality = -1,
                                     .breakLv = -2,
                                     .inlayLv = 99,
                                     .inlayExp = -1});
        standin::setGodGrid(player, {.idx = 2, .lineupIdx = GridId(2), .level = -5, .quality = 99, .breakLv = 99});
    });
    ctrl<GodGridCtrl>().reqXianGeList();
    game.expectText("sys_god_grid_main/pnlGodGridItem1", "Lv.1");
    game.expectText("sys_god_grid_main/txtAttr1", "攻击 30(+0%)");
    game.tap("sys_god_grid_main/pnlGodGridItem2/pnlAll");
    game.expectText("sys_god_grid_main/lblName", "天璇");
    game.expectText("sys_god_grid_main/pnlGodGridItem2", "Lv.1");
}

}  // namespace
}  // namespace cloudstep
