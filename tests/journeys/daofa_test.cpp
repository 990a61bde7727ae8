#include <gtest/gtest.h>

#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/errors/daofa.h"
#include "standin/features/bag.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

std::string upgrade(std::string_view widget) {
    return fmt::format("sys_daofa_strong_main/{}", widget);
}

class DaofaJourney : public testing::Test {
protected:
    static size_t records() { return DaofaModel::getDaofaBagList().size(); }
    // Place and slot both count from 1, so worn(1, 1) reads daofas[0]. A slot of 0 would index out
    // of range, and the place must have a grid, since the result is dereferenced unchecked.
    static ItemId worn(int place, int slot) {
        return model<LineupModel>().gridAt(LineupPlace(place))->daofas[slot - 1];
    }
    static const DaofaData& leaders() { return model<BagModel>().item(worn(1, 1)).daofaData; }

    // Leaves sys_lineup open underneath, so a test that closes the upgrade screen can go on from
    // sys_lineup/pnlWG1 without the bottom bar.
    void openLeadersDaofa(std::string_view button) {
        game.tap("win_botton/btnZhenRong");
        game.tap("sys_lineup/pnlWG1");
        game.tap(fmt::format("sys_daofa_info/{}", button));
        game.wait(0.5);
    }

    // Must stay declared before player, whose initializer calls enter on it; members are
    // initialized in the order of declaration.
    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(DaofaJourney, MaterialsAreAddedEatenAndPicked) {
    openLeadersDaofa("btn_stre");
    // The red dots are out of monitoring while the upgrade screen is open and must be back in it
    // once the screen is closed, as checked at the end.
    EXPECT_FALSE(redDots().isInMonitor());
    const size_t before = records();
    game.tap(upgrade("btn_auto"));
    game.expectText(upgrade("lbl_exp"), "500/");
    // Tapping a filled slot takes its book out instead of opening the picker: five books give 500,
    // four give 400.
    game.tap(upgrade("pnl_slot5/cell"));
    game.expectText(upgrade("lbl_exp"), "400/");
    EXPECT_FALSE(game.isShown("sys_daofa_exp"));
    game.tap(upgrade("btn_dunwu"));
    EXPECT_EQ(leaders().streExp, 0) << "not before the books have flown";
    EXPECT_FALSE(game.canTap(upgrade("btn_auto")));
    game.waitForGone(upgrade("pnl_slot1/cell"));
    EXPECT_EQ(leaders().streExp, 400);
    EXPECT_EQ(records(), before - 4);

    // With nothing selected the same button opens the picker instead of eating.
    game.tap(upgrade("btn_dunwu"));
    game.wait(1);
    // Five is the limit, so the sixth tap only brings the toast, and the 900 below is the sum of
    // the first five.
    for (int row = 1; row <= 6; ++row) game.tap(fmt::format("sys_daofa_exp/btn_select#{}", row));
    game.expectToast("最多只能选择5个");
    game.expectText("sys_daofa_exp/lbl_gainExp", "900");
    game.tap("sys_daofa_exp/btn_confirm");
    game.expectText(upgrade("lbl_addLv"), "+1");
    game.tap(upgrade("btn_dunwu"));
    game.expectText(upgrade("lbl_level"), "12级");

    game.tap(upgrade("btn_key"));
    game.tap("pop_daofa_once_stre/btn_lTen");
    game.tap("pop_daofa_once_stre/btn_confirm");
    game.expectToast("上仙,请增加参悟等级");
    game.tap("pop_daofa_once_stre/btn_add");
    game.expectText("pop_daofa_once_stre/lbl_addLv", "1级");
    game.tap("pop_daofa_once_stre/btn_confirm");
    game.expectToast("道法顿悟成功");
    game.expectText(upgrade("lbl_level"), "13级");
    game.tap(upgrade("btnClose"));
    EXPECT_TRUE(redDots().isInMonitor());
}

// The button opening the picker at 0 with no request sent proves the selection empty; had the five
// books stayed selected, the tap would have eaten them.
TEST_F(DaofaJourney, APageSwitchEmptiesTheSelection) {
    openLeadersDaofa("btn_stre");
    game.tap(upgrade("btn_auto"));
    game.tap(upgrade("btn_sRight"));
    game.tap(upgrade("btn_dunwu"));
    game.expectText("sys_daofa_exp/lbl_gainExp", "0");
    EXPECT_EQ(game.server().count(M_DaoFa::reqItemsStre), 0U);
}

TEST_F(DaofaJourney, AScreenCoveredInMidAnimationLosesNothingAndLocksNothing) {
    openLeadersDaofa("btn_stre");
    game.tap(upgrade("btn_auto"));
    game.tap(upgrade("btn_dunwu"));
    viewMgr().showUI(sys_daofa_main);
    // Read with no wait after the screen is covered, so covering it must settle the gain at once
    // rather than when the flight would have ended.
    EXPECT_EQ(leaders().streExp, 500);
    game.tap("sys_daofa_main/btnClose");
    game.tap(upgrade("imgBtn2"));
    game.server().delay(M_DaoFa::daoFaRefine, 0.5);
    game.tap(upgrade("btn_refine"));
    viewMgr().closeUI(sys_daofa_strong_main);
    game.awaitReplies();
    // Leaves time after the reply for a late popup to appear; without it the check below could
    // pass too early.
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_daofa_rfn_result")) << "a reply after the screen closed opens nothing";
    game.tap("sys_lineup/pnlWG1");
    game.expectText("sys_daofa_info/lbl_rfnLv", "4/");
}

TEST_F(DaofaJourney, AScreenClosedBeforeOrAfterTheReplyGainsExactlyOnce) {
    // The subscriber captures this by reference, so it is declared before owner and outlives it.
    int gains = 0;
    Owner owner;
    model<DaofaModel>().EVENT_DAOFA_STRENGTH.subscribe(owner.guard([&](ItemId) { ++gains; }));
    openLeadersDaofa("btn_stre");
    game.tap(upgrade("btn_auto"));
    game.server().delay(M_DaoFa::reqItemsStre, 0.5);
    game.tap(upgrade("btn_dunwu"), 2);
    viewMgr().closeUI(sys_daofa_strong_main);
    game.awaitReplies();
    game.wait(3);
    EXPECT_EQ(game.server().count(M_DaoFa::reqItemsStre), 1U) << "a double tap eats once";
    EXPECT_EQ(leaders().streExp, 500);
    EXPECT_EQ(gains, 1);

    game.tap("sys_lineup/pnlWG1");
    game.tap("sys_daofa_info/btn_stre");
    game.wait(0.5);
    game.tap(upgrade("btn_auto"));
    game.tap(upgrade("btn_dunwu"));
    game.awaitReplies();
    EXPECT_EQ(gains, 1) << "the screen's flight of books comes first";
    viewMgr().closeUI(sys_daofa_strong_main);
    // Closing the screen in mid-flight must raise the event at once, taking the count from 1 to 2.
    // The wait that follows shows that the cut-off flight doesn't raise it a second time.
    EXPECT_EQ(gains, 2);
    game.wait(3);
    EXPECT_EQ(gains, 2);
}

TEST_F(DaofaJourney, JingyanShowsItsResultAfterBothEffectAndReply) {
    openLeadersDaofa("btn_refine");
    // Covers one request only: the next tap on the same button goes through.
    game.server().refuse(M_DaoFa::daoFaRefine, DaoFaError::itemNumNot);
    game.tap(upgrade("btn_refine"));
    game.expectToast("材料数量不足");
    EXPECT_FALSE(game.canTap(upgrade("btnClose")));

    game.tap(upgrade("btn_refine"));
    game.expectText(upgrade("lbl_stage"), "4阶");
    // The new stage is already shown here, yet the popup has to hold back until the effect is
    // over.
    EXPECT_FALSE(game.isShown("pop_daofa_rfn_result"));
    game.expectText("pop_daofa_rfn_result/pnlLine1/lbl_curAttr", "5%");
    game.expectText("pop_daofa_rfn_result/pnlLine1/lbl_nextAttr", "6%");
    game.wait(0.5);
    game.tapAt({20, 640});
    game.waitForGone("pop_daofa_rfn_result");

    // Now the reply is the one held back, and the popup must still open, one step further: 5% to
    // 6% before, 7% next.
    game.server().delay(M_DaoFa::daoFaRefine, 2.5);
    game.tap(upgrade("btn_refine"));
    game.expectText("pop_daofa_rfn_result/pnlLine1/lbl_nextAttr", "7%");
}

TEST_F(DaofaJourney, TheMasterShowsEachTrackAndLeadsToItsPieces) {
    openLeadersDaofa("btn_refine");
    game.tap(upgrade("btn_suit"));
    game.expectText("pop_master_view/txtMasterTitle", "精研精通2级");
    EXPECT_FALSE(game.isShown("pop_master_view/pnlPiece3"));
    const std::vector<std::array<const char*, 3>> tracks{{"btnTab1", "40/50", "(全身装备强化50级)"},
                                                         {"btnTab2", "5/6", "(全身装备精炼6级)"},
                                                         {"btnTab3", "1星1品/1星3品", "(全身装备升星1星3品)"},
                                                         {"btnTab4", "11/15", "(全身道法顿悟15级)"}};
    // The order matters: the loop ends on btnTab4, and that is why tapping a piece afterwards
    // leads to the pnl_dunwu panel. The text is compared whole, and each requirement names the
    // target after the slash, such as 50 for 40/50.
    for (const auto& [tab, progress, requirement] : tracks) {
        game.tap(fmt::format("pop_master_view/{}", tab));
        EXPECT_EQ(game.textOf("pop_master_view/pnlPiece2/txtProgress"), progress);
        EXPECT_EQ(game.textOf("pop_master_view/txtRequirement"), requirement);
    }
    game.tap("pop_master_view/pnlPiece2");
    game.waitFor(upgrade("pnl_dunwu"));
    game.waitFor(upgrade("pnlItem2/imgSelect"));

    game.tap(upgrade("btn_suit"));
    game.tap("pop_master_view/btnTab2");
    game.tap("pop_master_view/pnlPiece3");
    game.waitFor("sys_equip_strong_main/pnl_refine");
    // The page these drags lead to lacks a full pair of daofa, so btnTab4 is turned away with a
    // toast, while btnTab3 still opens and shows what the first level needs.
    game.drag("sys_equip_strong_main/vmPageTop", {-120, 0});
    game.drag("sys_equip_strong_main/vmPageTop", {-120, 0});
    game.drag("sys_equip_strong_main/vmPageTop", {-120, 0});
    game.wait(0.3);
    game.tap("sys_equip_strong_main/btn_suit");
    game.tap("pop_master_view/btnTab4");
    game.expectToast("集齐两件道法，即可进入武学大师。");
    game.tap("pop_master_view/btnTab3");
    game.expectText("pop_master_view/txtLevelZero", "四件装备升星达到0星2品激活下一级武学大师");
}

TEST_F(DaofaJourney, IsWornFromAnEmptySlotAndListedInTheBag) {
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/imgRW5");
    // On an empty slot this tap leads to the list to choose from, not to sys_daofa_info.
    game.tap("sys_lineup/pnlWG1");
    game.tap("sys_daofa_change/btn_dress1");
    EXPECT_EQ(model<BagModel>().item(worn(5, 1)).goodsId, GoodsId(510601));

    game.tap("win_botton/btnShouYe");
    game.tap("sys_main/btnYangCheng");
    game.tap("sys_main/btnJueJi2");
    game.expectText("sys_daofa_main/txtNumber", fmt::format("{}/", records()));
    game.expectText("sys_daofa_main/pnl_daofa#1", "使用中");
    game.tap("sys_daofa_main/btn_type3");
    game.wait(1);
    game.drag("sys_daofa_main/pnl_daofa#3", {0, 500});
    game.wait(2);
    game.tap("sys_daofa_main/pnl_daofa@道法残卷/btnMore");
    game.tap("sys_daofa_main/btnCZ1");
    game.expectToast("悟道书不可进行顿悟");

    game.tap("sys_daofa_main/imgBtn2");
    game.tap("sys_daofa_main/btn_type1");
    game.tap("sys_daofa_main/btnYiJian");
    game.expectToast("无分解的道法");
    game.tap("sys_daofa_main/imgBtn1");
    // The expected number is asked of the model at this moment, so it follows whatever the player
    // holds, unlike the fixed goods id above.
    game.expectText("sys_daofa_main/txtNumber", fmt::format("{}/", DaofaModel::getDaofaListDifQuality({3}).size()));
}

}  // namespace
}  // namespace cloudstep
