/*
 * Plays the exclusive equipment from the list of pieces to the forge, where a won qiling challenge
 * unlocks a piece, stones quench it and recasting raises it further; chips composed into a loose
 * piece are played as well. The fixture enters the veteran account and opens the list before each
 * test. From there openForge goes to a piece's forge and challengeFirstQiling fights for it,
 * leaving the outcome for the test to handle. Tests shape that outcome by changing the player's
 * state on the standin server, so the client learns of it through replies and pushes.
 */
#include <gtest/gtest.h>

#include "game/base/windows/qiling_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "game/roster/exclusive/quench_rules.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "support/game/campaign_steps.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr GoodsId kSmallStone{116002};
constexpr GoodsId kIron{116101};
constexpr GoodsId kLampChip{960003};

// Reads the client's bag, so the count is as fresh as the last reply that reached it.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

class ExclusiveJourney : public testing::Test {
protected:
    void SetUp() override {
        game.tap("sys_main/btnYangCheng");
        game.tap("sys_main/btnZhuanShu2");
        game.wait(1);
    }

    // The veteran's first two pieces are unlocked; the third is not.
    void openForge(int row, int work) {
        // Rows count from one: openForge(3, 1) opens the menu of the third row and taps its
        // btnCZ1. The pause lets the menu come up before its button is looked for.
        game.tap(fmt::format("sys_exclusive_equip/pnl_cell1#{}/btnMore", row));
        game.wait(1);
        game.tap(fmt::format("sys_exclusive_equip/btnCZ{}", work));
    }

    // Expects the forge of a piece that is still locked. It returns once the battle window has
    // gone, won or lost, with whatever windows follow still to be dismissed by the caller.
    void challengeFirstQiling() {
        game.expectText("sys_exclusive_forge/Text_2", "灵器可解锁该专属装备");
        game.awaitReplies();
        game.tap("sys_exclusive_forge/btn");
        game.tap("sys_exclusive_qiling/pnlCell1/pnlItem1");
        game.expectText("pop_exclusive_qiling_changle/lblUnlockSkill", "解锁天赋：增伤+3%");
        game.tap("pop_exclusive_qiling_changle/btnDown");
        skipBattle(game);
        game.waitForGone("sys_battle");
    }

    // Spends the surplus on the server: with 40 held and a count of 3, it spends 37. The player
    // must hold at least the count, or the amount to spend would be negative.
    void keepOnly(GoodsId goodsId, Amount count) {
        game.serve([&] { standin::spend(player, {{goodsId, standin::countOf(player, goodsId) - count}}); });
    }

    // The order of these two matters: the initializer of player calls game.enter, so game has to
    // be constructed first. Both are ready before SetUp taps anything.
    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(ExclusiveJourney, BeatingTheQilingUnlocksQuenchingAndRecasting) {
    openForge(3, 1);
    EXPECT_FALSE(game.isShown("sys_exclusive_forge/pnlProfic"));
    challengeFirstQiling();
    dismissRewards(game, pop_tips_goods_list);
    game.expectText("pop_recast_success/lblBeforeTitle", "重铸0级");
    EXPECT_EQ(game.textOf("pop_recast_success/lblA_attackBase").substr(0, 1), "0");
    dismissRewards(game, pop_recast_success);
    // The challenge window has been closed, not merely covered, so the taps below land on the
    // forge.
    EXPECT_FALSE(viewMgr().findUI(sys_exclusive_qiling));

    game.tap("sys_exclusive_forge/btnTupo");
    game.expectToast("淬炼等级达到10级后方可重铸");

    // Level 1 takes 75: ten small stones, five at a time.
    game.tap("sys_exclusive_forge/imgBtn1");
    game.tap("sys_exclusive_forge/btnCl");
    game.expectToast("没有添加淬炼材料");
    const Amount stones = held(kSmallStone);
    game.tap("sys_exclusive_forge/btnAuto");
    // Five stones of 10 each make 50, short of the 75 needed, so no level gain is announced yet.
    game.expectText("sys_exclusive_forge/lbl_exp", "50/75");
    EXPECT_FALSE(game.isShown("sys_exclusive_forge/lbl_upgradeLv"));
    game.tap("sys_exclusive_forge/btnCl");
    game.tap("sys_exclusive_forge/btnAuto");
    game.expectText("sys_exclusive_forge/lbl_upgradeLv", "+1");
    game.expectText("sys_exclusive_forge/lbl_price", "500");
    game.tap("sys_exclusive_forge/btnCl");
    game.expectText("sys_exclusive_forge/lbl_level", "2级");
    // The second five bring the total to 100: 75 pay for the level and 25 are left towards the
    // next, which takes 100.
    game.expectText("sys_exclusive_forge/lbl_exp", "25/100");
    EXPECT_EQ(held(kSmallStone), stones - 10);

    game.tap("sys_exclusive_forge/btn_one");
    game.tap("pop_once_cl/btn_aTen");
    // From level 2 the next is 3, and ten more make 13. That also passes the level 10 that
    // recasting asked for above.
    game.expectText("pop_once_cl/lbl_nextLv", "13阶");
    game.tap("pop_once_cl/btn_confirm");
    game.expectText("sys_exclusive_forge/lbl_level", "13级");
    game.expectText("sys_exclusive_forge/txtProfic", "淬炼精通1级");

    game.wait(2);
    game.tap("sys_exclusive_forge/imgBtn2");
    game.tap("sys_exclusive_forge/btnTupo");
    EXPECT_EQ(game.server().count(M_Disciple::exclusiveRecast), 1u) << "it waits for the effect";
    // The button for turning the page is hidden while the effect plays and is back at the end of
    // the test, once the result has been dismissed.
    EXPECT_FALSE(game.isShown("sys_exclusive_forge/btnLeft"));
    game.expectText("pop_recast_success/lblAfterTitle", "重铸2级");
    dismissRewards(game, pop_recast_success);
    // The unlocking brought the piece from recast 0 to 1 and this recast to 2, so the forge now
    // previews 3.
    game.expectText("sys_exclusive_forge/lblAfterTitle", "重铸3级");
    EXPECT_TRUE(game.isShown("sys_exclusive_forge/btnLeft"));
}

TEST_F(ExclusiveJourney, APieceShowsTheSameAttributesInTheListAndInTheForge) {
    const std::string row = "sys_exclusive_equip/pnl_cell1@踏云剑";
    std::vector<std::string> listed;
    for (const char* attr : {"attackBase", "defenceBase", "hpmaxBase"})
        listed.push_back(game.textOf(row + "/lbl_" + attr));
    game.tap(row + "/btnMore");
    game.wait(1);
    game.tap("sys_exclusive_equip/btnCZ1");
    game.waitFor("sys_exclusive_forge/pnlAfter");
    // Walks the texts gathered from the list, so both loops have to name the attributes in the
    // same order.
    size_t index = 0;
    for (const char* attr : {"attackBase", "defenceBase", "hpmaxBase"}) {
        EXPECT_EQ(game.textOf(fmt::format("sys_exclusive_forge/pnlAfter/lbl_{}", attr)), listed[index++]) << attr;
    }
}

TEST_F(ExclusiveJourney, TheLeadersPieceIsLockedWhateverItsQuality) {
    // Clearing the ids on the server takes the veteran's unlocked pieces back. The client still
    // holds the old state, so it is made to ask again before the forge is opened.
    player.state<M_QiLing::QilingData>().discipleIds.clear();
    ctrl<QilingCtrl>().reqFirstGetData();
    game.awaitReplies();
    openForge(1, 1);
    challengeFirstQiling();
    dismissRewards(game, pop_tips_goods_list);
    game.waitFor("sys_exclusive_forge/btnTupo");
    // The success window came up for the third row, whose piece had never been quenched. This one
    // already has its levels, so the win unlocks it without that window.
    EXPECT_FALSE(game.isShown(pop_recast_success)) << "it had been quenched before";
}

TEST_F(ExclusiveJourney, LosingLeavesThePieceLocked) {
    // Every attribute of the line-up is cut to 1 on the server before the challenge, so that the
    // battle is lost.
    for (LineupGrid& grid : standin::lineupOf(player).gridList) {
        for (Attr& attr : grid.attrList) attr.attrValue = 1;
    }
    openForge(3, 2);
    challengeFirstQiling();
    game.waitFor(sys_exclusive_qiling);
    EXPECT_FALSE(game.isShown(pop_exclusive_qiling_changle));
    EXPECT_FALSE(game.isShown(pop_tips_goods_list));
    EXPECT_FALSE(game.isShown("sys_exclusive_qiling/imgComplete"));

    // The veteran's earlier wins have earned the first box.
    game.tap("sys_exclusive_qiling/btn_box2");
    // The second box is not earned yet: its window shows the mark for that and is closed with
    // nothing taken.
    game.waitFor("pop_exclusive_qiling_reward/img_nDone");
    game.tap("pop_exclusive_qiling_reward/btnClose");
    const Amount iron = held(kIron);
    game.tap("sys_exclusive_qiling/btn_box1");
    game.tap("pop_exclusive_qiling_reward/btn_get");
    dismissRewards(game, pop_tips_goods_list);
    // The iron was counted before the first box was taken, and the box adds ten: 20 held would
    // show as 30.
    game.expectText("sys_exclusive_qiling/lblTitle_0", std::to_string(iron + 10));
    EXPECT_FALSE(game.isShown("sys_exclusive_qiling/btn_box1/redDot"));

    game.tap("sys_exclusive_qiling/btnBackUI");
    game.waitFor("sys_exclusive_forge/Text_2");
    EXPECT_FALSE(game.isShown("sys_exclusive_forge/btnTupo"));
}

TEST_F(ExclusiveJourney, ATappedQilingKeepsTheOthersWaitingUntilItsChallengeOpens) {
    openForge(3, 1);
    game.awaitReplies();
    game.tap("sys_exclusive_forge/btn");
    game.tap("sys_exclusive_qiling/pnlCell1/pnlItem1");
    // Checked straight after the tap, before the wait below, because the other items are held back
    // just until the challenge window opens.
    EXPECT_FALSE(game.canTap("sys_exclusive_qiling/pnlCell1/pnlItem2"));
    game.waitFor(pop_exclusive_qiling_changle);
    EXPECT_EQ(game.findAll("pop_exclusive_qiling_changle").size(), 1U);
}

TEST_F(ExclusiveJourney, TheForgePagesAndKeepsToFiveStones) {
    game.tap("sys_exclusive_equip/pnl_cell1#1/itemView");
    game.waitFor("pop_exclusive_details/btnCZ/redDot");
    EXPECT_FALSE(game.isShown("pop_exclusive_details/btnCL/redDot"));
    game.tap("pop_exclusive_details/btnCL");
    game.expectText("sys_exclusive_forge/lbl_level", "12级");
    EXPECT_FALSE(game.isShown("sys_exclusive_forge/btnLeft"));
    // Dragging to the left turns from the first piece, at level 12, to the second, at level 4. The
    // first has no page before it, hence no left button.
    game.drag("sys_exclusive_forge/pageView", {-60, 0});
    game.expectText("sys_exclusive_forge/lbl_level", "4级");

    game.tap("sys_exclusive_forge/btnAuto");
    for (const char* slot : {"pnlItem2", "pnlItem1"}) game.tap(std::string("sys_exclusive_forge/") + slot);
    // Filling in gives five stones worth 50; tapping two of the slots takes those stones out again
    // and leaves 30.
    game.expectText("sys_exclusive_forge/lbl_exp", "30/150");
    game.tap("sys_exclusive_forge/pnlItem5");
    game.wait(1);
    // Three are still in place, so the first two rows fill the five and the third is refused with
    // the toast. The total is then 50, not 60.
    for (int row = 1; row <= 3; ++row) game.tap(fmt::format("pop_cl_goods_select/pnlCell#{}/btnSelect", row));
    game.expectToast("最多只能选择5个");
    game.tap("pop_cl_goods_select/btn_confirm");
    game.expectText("sys_exclusive_forge/lbl_exp", "50/150");

    // The page that asked is gone by the end of the effect.
    game.tap("sys_exclusive_forge/imgBtn2");
    game.tap("sys_exclusive_forge/btnTupo");
    game.tap("sys_exclusive_forge/imgBtn1");
    // The entries count from zero, so this is the second piece, the one the drag turned to.
    EXPECT_TRUE(game.waitUntil([] { return getForgeEntries()[1].data().recastLv == 1; }));

    // With every kind of stone spent, quenching in one go has nothing to use and stops at a toast
    // without opening its window.
    for (const GoodsId stone : getQuenchStoneKinds()) keepOnly(stone, 0);
    game.tap("sys_exclusive_forge/btn_one");
    game.expectToast("淬炼物品不足");
    EXPECT_FALSE(game.isShown(pop_once_cl));

    // Three pieces of iron are too few for a recast, so the window of ways to get more opens
    // instead. The count stays at the one recast made earlier, even after two seconds in which
    // another request could have arrived.
    keepOnly(kIron, 3);
    game.tap("sys_exclusive_forge/imgBtn2");
    game.tap("sys_exclusive_forge/btnTupo");
    game.waitFor("pop_item_approach");
    game.wait(2);
    EXPECT_EQ(game.server().count(M_Disciple::exclusiveRecast), 1u);
}

TEST_F(ExclusiveJourney, ChipsComposeIntoALoosePiece) {
    game.expectText("sys_exclusive_equip/txtNumber", "8/");
    game.tap("sys_exclusive_equip/imgBtn2");
    game.tap("sys_exclusive_equip/pnl_cell2#1/btn_merge");
    EXPECT_FALSE(game.isShown(pop_tips_goods)) << "it waits for the effect";
    dismissRewards(game, pop_tips_goods);
    EXPECT_FALSE(game.isShown("sys_exclusive_equip/btn_merge"));
    game.tap("sys_exclusive_equip/imgBtn1");
    game.expectText("sys_exclusive_equip/txtNumber", "9/");

    // The new loose piece lies further down the list, so the list is dragged before its row is
    // tapped. Its menu offers neither quenching nor recasting.
    game.drag("sys_exclusive_equip/pnlEquips", {0, 600}, 1);
    game.wait(1);
    game.tap("sys_exclusive_equip/pnl_cell1@重铸时消耗/btnMore");
    game.expectText("sys_exclusive_equip/btnCZ1", "不可淬炼");
    EXPECT_FALSE(game.canTap("sys_exclusive_equip/btnCZ2"));
}

TEST_F(ExclusiveJourney, AChipComposedAsTheScreenClosesStillShowsItsGains) {
    game.tap("sys_exclusive_equip/imgBtn2");
    // The delay has to be set before the tap, so that the reply is still on its way when the
    // screen is closed.
    game.server().delay(M_Bag::compound, 2);
    game.tap("sys_exclusive_equip/pnl_cell2#1/btn_merge");
    // The screen goes while the reply is on its way, so no screen plays the effect.
    viewMgr().closeUI(sys_exclusive_equip);
    game.waitFor("sys_main");
    // The gains appear over the main screen, although the list that asked for the compound is
    // gone.
    dismissRewards(game, pop_tips_goods);

    game.tap("sys_main/btnZhuanShu2");
    game.expectText("sys_exclusive_equip/txtNumber", "9/");

    // The next compound is not held up by the one whose effect never played.
    game.serve([&] { standin::grant(player, {{kLampChip, 29}}); });
    // The chips granted above allow a second compound. It runs its full course and takes the
    // number of pieces from 9 to 10.
    game.tap("sys_exclusive_equip/imgBtn2");
    game.tap("sys_exclusive_equip/pnl_cell2@瑶光宝灯碎片/btn_merge");
    dismissRewards(game, pop_tips_goods);
    game.tap("sys_exclusive_equip/imgBtn1");
    game.expectText("sys_exclusive_equip/txtNumber", "10/");
}

}  // namespace
}  // namespace cloudstep
