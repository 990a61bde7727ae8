#include <gtest/gtest.h>

#include <map>

#include "game/base/res_type.h"
#include "game/base/shop/shop_const.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/roleshop.h"
#include "pb/mall.h"
#include "pb/roleshop.h"
#include "pb/threelineup.h"
#include "runtime/server_time.h"
#include "standin/features/bag.h"
#include "standin/features/topbattle.h"
#include "support/game/campaign_steps.h"
#include "support/game/rewards.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

constexpr std::string_view kHome = "sys_top_battle";

// Prefixes a widget with the main window, so at("btnShop") gives "sys_top_battle/btnShop". Popups
// and the shop are roots of their own and are named without it.
std::string at(std::string_view path) {
    return std::string(kHome) + "/" + std::string(path);
}

// Needs the main screen in front. The window alone is not enough for the callers, which compare
// scores and counts at once, so the replies are awaited too.
void openTopBattle(Game& game) {
    game.tap("sys_main/btnDianFeng");
    game.waitFor(kHome);
    game.awaitReplies();
    game.wait(0.5);
}

// From the versus countdown through every battle's result window to the final result.
void playMatch(Game& game, int battles) {
    // The count covers only the battles still to be fought from here, and each must end in the win
    // window; a lost battle fails the wait.
    for (int battle = 1; battle <= battles; ++battle) {
        SCOPED_TRACE(battle);
        game.waitFor("sys_battle", 20);
        skipBattle(game);
        game.waitFor("pop_fuben_win/unit_sanzhenrong_win", 10);
        // The window must be gone before the next round, or that round's wait for a win would be
        // met by this battle's window.
        tapUntilGone(game, "pop_fuben_win");
    }
    game.waitFor("pop_top_battle_result", 10);
}

// The win is worth 28 points: 490 + 28 = 518, which passes the 500 of the next stage and so brings
// up the stage popup, while the matches left go from 5 to 4.
TEST(TopBattleJourney, AMatchPlaysTwoBattlesWinsTwoToNothingAndMovesTheStage) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openTopBattle(game);
    game.expectText(at("txtCurJifen"), "490");
    game.expectText(at("txtNextJifen"), "500");
    game.expectText(at("txtDuijueNumber"), "对决次数: 5/5");

    // Taken before the match, because the win moves the player to another stage and the rewards
    // compared below belong to the stage the match was started in.
    const ThreeLineupLevelRow* stage = model<SanzhenrongModel>().getSZRStageData();
    ASSERT_TRUE(stage && !stage->rankWinReward.empty());
    // Counts before the match, so that the check afterwards is on the gain and does not depend on
    // what the bag already holds.
    std::map<GoodsId, Amount> held;
    for (const GoodsAmount& goods : stage->rankWinReward) {
        held[goods.goodsId] = model<BagModel>().getGoodsCountById(goods.goodsId);
    }
    game.tap(at("btnMatching"));
    game.expectText(at("unit_top_matching/txtMatching"), "匹配中... (30s)");
    EXPECT_FALSE(game.isShown(at("pnlMain")));
    game.waitFor(at("unit_top_matching/pnlMatchSucess"), 6);
    // Once the opponent is found the window refuses to close; the tap must leave nothing but the
    // toast, and the match goes on below.
    game.tap(at("btnClose"));
    game.expectToast("已匹配成功，无法离开");
    game.waitFor(at("unit_top_matched/txtTime"), 3);
    game.expectText(at("unit_top_matched/txtTime"), "对阵开始");
    EXPECT_FALSE(game.textOf(at("unit_top_matched/txtRedName")).empty());

    playMatch(game, 2);
    EXPECT_TRUE(ctrl<BattleCtrl>().getIsInBatter() == false) << "the guard is down once the match is over";
    game.expectText("pop_top_battle_result/lblArtSelf", "2");
    game.expectText("pop_top_battle_result/lblArtMatch", "0");
    game.expectText("pop_top_battle_result/vwReward2", "28");
    for (const GoodsAmount& goods : stage->rankWinReward) {
        game.expectText("pop_top_battle_result/vwReward1", std::to_string(goods.amount));
        EXPECT_EQ(model<BagModel>().getGoodsCountById(goods.goodsId), held[goods.goodsId] + goods.amount)
            << "the win's rewards are in the bag as the result shows them: " << goods.goodsId.value();
    }
    game.tap("pop_top_battle_result/btnSure");
    game.waitFor("pop_up_stage_sucess");
    tapUntilGone(game, "pop_up_stage_sucess");
    game.expectText(at("txtCurJifen"), "518");
    game.expectText(at("txtDuijueNumber"), "对决次数: 4/5");
    // Reads the score on the server's side as well, so a client that merely adds up the points by
    // itself would not pass.
    EXPECT_EQ(game.server().run([&] { return standin::topBattleScoreOf(player); }), 518);
}

TEST(TopBattleJourney, AnEmptyGroupLosesItsBattleUnfoughtAndTheThirdDecides) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Group 2 is emptied before the window opens and the match starts. The battles then go win,
    // loss, win, which gives the 2 to 1 at the end.
    game.serve([&] { standin::setTopBattleGroup(player, 2, {}); });
    openTopBattle(game);
    game.tap(at("btnMatching"));
    game.waitFor("sys_battle", 20);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_sanzhenrong_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    // The empty group's defeat shows without a battle, and the guard stays up for the third.
    game.waitFor("pop_fuben_failure", 10);
    // The defeat must come up over no battle scene, which is how the test tells an unfought loss
    // from one that was played.
    EXPECT_FALSE(game.isShown("sys_battle"));
    tapUntilGone(game, "pop_fuben_failure");
    // Only the third battle is left to fight, hence 1 and not 3.
    playMatch(game, 1);
    game.expectText("pop_top_battle_result/lblArtSelf", "2");
    game.expectText("pop_top_battle_result/lblArtMatch", "1");
}

TEST(TopBattleJourney, ACancelledMatchingReturnsToTheMainPanelAndALateAnnouncementOpensNothing) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openTopBattle(game);
    // The second argument is the number of taps; both land before any reply is awaited, yet a
    // single request may go out.
    game.tap(at("btnMatching"), 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_ThreeLineup::startMatching), 1u) << "a double tap matches once";
    game.wait(1);
    game.tap(at("unit_top_matching/btnCancel"));
    game.expectToast("取消对决匹配");
    game.waitFor(at("pnlMain"));
    // A push for a match that was never opened, or has ended, changes nothing.
    game.serve([&] { player.push(M_ThreeLineup::onBattleOver, {.roleIds = std::vector<std::int64_t>{1, 2}}); });
    // When nothing is supposed to happen there is no widget to wait for, so the push gets a fixed
    // time to do its damage before the absence is checked.
    game.wait(1);
    EXPECT_FALSE(model<SanzhenrongModel>().getSZREmBattleData());
    game.serve([&] { player.push(M_ThreeLineup::onMatchingSuc, {}); });
    game.wait(2);
    EXPECT_FALSE(game.isShown(at("unit_top_matched")));
    EXPECT_TRUE(game.isShown(at("pnlMain")));
    game.tap(at("btnClose"));
    game.waitForGone(kHome);
}

// The server found the match before it took the cancel: it refuses the cancel, and the match plays as announced.
TEST(TopBattleJourney, ACancelThatCrossesTheAnnouncementIsRefusedAndTheMatchPlays) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    // Must be set before the tap. It holds the announcement back two seconds, so that at 3.5
    // seconds the server has its match while the client still offers the cancel button.
    game.server().delay(M_ThreeLineup::onMatchingSuc, 2);
    game.tap(at("btnMatching"));
    game.wait(3.5);
    game.tap(at("unit_top_matching/btnCancel"));
    playMatch(game, 2);
    game.tap("pop_top_battle_result/btnSure");
    tapUntilGone(game, "pop_up_stage_sucess");
    game.waitFor(at("pnlMain"));
    game.tap(at("btnClose"));
    game.waitForGone(kHome);
}

TEST(TopBattleJourney, TheDailyRewardIsRefusedBeforeNineAndClaimedAfter) {
    Game game;
    game.enter("veteran");
    // getDayTime gives seconds and setSystemTime takes milliseconds, hence the factor. The clock
    // starts at 20:59:00, and the wait of 61 seconds below carries it to 21:00:01, just past the
    // hour.
    serverTime().setSystemTime(serverTime().getDayTime(20, 59, 0) * 1000);
    openTopBattle(game);
    game.tap(at("btnStageReward"));
    game.waitFor("pop_stage_rewards_daily");
    game.expectText("pop_stage_rewards_daily/txtStage", "青铜一段");
    game.tap("pop_stage_rewards_daily/btnGet");
    game.expectToast("领取奖励时间未到，请21:00后领取");
    // Zero requests show that the client itself turns the early claim down, without asking the
    // server.
    EXPECT_EQ(game.server().count(M_ThreeLineup::reqDailyReward), 0u);
    game.wait(61);
    const Amount silver = model<BagModel>().getGoodsCountById(GoodsId(100001));
    // Tapped twice: a second claim would show both in the request count and as more than 36000
    // silver.
    game.tap("pop_stage_rewards_daily/btnGet", 2);
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(game.server().count(M_ThreeLineup::reqDailyReward), 1u);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(100001)), silver + 36000);
    game.waitFor("pop_stage_rewards_daily/imgGot");
    game.expectText("pop_stage_rewards_daily/txtRewardTitle", "明日奖励:");
}

// Also when the device slept for most of the last five minutes before nine: the server's clock ran on meanwhile.
TEST(TopBattleJourney, TheStageRewardIsBadgedFromNineUntilItIsClaimed) {
    for (const double asleep : {0.0, 290.0}) {
        SCOPED_TRACE(fmt::format("asleep {} s", asleep));
        Game game;
        game.enter("veteran");
        // Both cases reach nine the same way. Awake, the clock starts at 20:59:50; with 290
        // seconds of sleep it starts at 20:55:00 and wakes at 20:59:50. The wait of 15 seconds
        // then ends at 21:00:05.
        serverTime().setSystemTime((serverTime().getDayTime(20, 59, 50) - static_cast<std::int64_t>(asleep)) * 1000);
        openTopBattle(game);
        const RedDotModel& dots = redDots();
        const int reward = dots.idOf("sys_top_battle", "btnStageReward");
        EXPECT_FALSE(dots.isLit(reward));
        game.clock().sleep(asleep);
        game.wait(15);
        // The badge depends on score data asked for again at nine, so it can be judged only after
        // that reply is in.
        game.awaitReplies();
        EXPECT_TRUE(dots.isLit(reward)) << "the score data were asked again at nine";
        game.tap(at("btnStageReward"));
        game.tap("pop_stage_rewards_daily/btnGet");
        dismissRewards(game, "pop_tips_goods");
        EXPECT_FALSE(dots.isLit(reward));
    }
}

// The shop's stage rewards are asked for at every pass that finds them unlisted, so one lost reply darkens the shop's
// badge only until the next pass.
TEST(TopBattleJourney, AShopListLostAtTheStartIsAskedForAgainAndItsBadgeLights) {
    Game game;
    // Every list asked for while the game starts is lost.
    for (int lost = 0; lost < 5; ++lost) game.server().refuse(M_RoleShop::reqShopGoods, RoleShopError::cantBuy);
    game.enter("veteran");
    // Drops the refusals that the start did not use up; left in place, they would hit the request
    // of the next pass, which has to succeed.
    game.server().forgetMishaps();
    // The same request serves several shop types, so only those asking for the stage rewards are
    // counted.
    const auto askedForRewards = [&] {
        return std::ranges::count(game.server().received(M_RoleShop::reqShopGoods), ShopTyped::SZR_SHOP_AWARD);
    };
    const int shopTab = redDots().idOf("sys_sanzhenrong_shop", "btnTab2");
    const auto askedAtTheStart = askedForRewards();
    // At least one request must have gone out and been lost, or the dark badge below would prove
    // nothing.
    ASSERT_GE(askedAtTheStart, 1);
    EXPECT_FALSE(redDots().isLit(shopTab));

    openTopBattle(game);
    // Opening the window is the next pass. openTopBattle has already awaited the replies, so the
    // badge can be checked at once.
    EXPECT_GT(askedForRewards(), askedAtTheStart);
    EXPECT_TRUE(redDots().isLit(shopTab));
    game.tap(at("btnShop"));
    game.waitFor("sys_sanzhenrong_shop/btnTab2/redDot");
}

TEST(TopBattleJourney, TheStagePreviewMarksThePlayersStage) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    game.tap(at("btnStage"));
    game.waitFor("pop_stage_preview");
    game.expectText("pop_stage_preview/pnlList", "+28");
    game.waitFor("pop_stage_preview/imgStageSelf");
    // waitFor is content with one marker however many there are; the count makes sure that no
    // other stage is marked too.
    EXPECT_EQ(game.findAll("pop_stage_preview/imgStageSelf").size(), 1u);
    game.tap("pop_stage_preview/btnSure");
    game.waitForGone("pop_stage_preview");
}

TEST(TopBattleJourney, TheRankingListsFiftyPlacesAndTheRewardsByPlace) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    game.tap(at("btnDuijueRank"));
    game.waitFor("pop_top_rank/pnlPlace");
    game.awaitReplies();
    game.expectText("pop_top_rank/txtTitle", "巅峰排行榜");
    game.expectText("pop_top_rank/lblOwnLabel", "我的段位:");
    EXPECT_NE(game.textOf("pop_top_rank/txtOwnPlace"), "未上榜");
    game.expectText("pop_top_rank/pnlRanking", "太虚子");
    // The switch turns the same popup from places to rewards, so the title and the label of the
    // player's own line must change with it.
    game.tap("pop_top_rank/btnSwitch");
    game.awaitReplies();
    game.expectText("pop_top_rank/txtTitle", "查看奖励");
    game.expectText("pop_top_rank/pnlRewards", "4~10");
    game.expectText("pop_top_rank/lblOwnLabel", "我的奖励:");
}

TEST(TopBattleJourney, TheShopExchangesByTheCountChosenAndTheStageRewardsOpenByStage) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    game.tap(at("btnShop"));
    game.waitFor("sys_sanzhenrong_shop/pnlModel");
    game.awaitReplies();
    const Amount merit = model<RoleModel>().getResNum(ResType::GONGXUN);
    // No limit on the exchange: the quantity popup, bounded by the merit alone.
    game.tap("sys_sanzhenrong_shop/pnlModel@洗髓丹/btnTake");
    game.waitFor("pop_argue_goods_buy");
    game.tap("pop_argue_goods_buy/btn4");
    // An exchange costs 200 merit and the popup is bounded by the merit held, so a count of 11
    // needs at least 2200; with less, the next check would fail for lack of merit alone.
    ASSERT_GE(merit / 200, 11);
    game.expectText("pop_argue_goods_buy/lblChooseNumber", "11");
    game.tap("pop_argue_goods_buy/btn1");
    game.tap("pop_argue_goods_buy/btn3");
    game.tap("pop_argue_goods_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    // Only a drop is checked, since the count is not read again after the last two buttons changed
    // it.
    EXPECT_LT(model<RoleModel>().getResNum(ResType::GONGXUN), merit);
    // One left: bought at once.
    game.tap("sys_sanzhenrong_shop/pnlModel@三阵令/btnTake");
    EXPECT_FALSE(game.isShown("pop_argue_goods_buy"));
    dismissRewards(game, "pop_tips_goods");
    game.waitFor("sys_sanzhenrong_shop/pnlModel@三阵令/imgDone");

    game.tap("sys_sanzhenrong_shop/btnTab2");
    game.expectText("sys_sanzhenrong_shop/ListView_2", "黄金五段可领取");
    game.tap("sys_sanzhenrong_shop/ListView_2/pnlModel@今日可兑换1次/btnTake", 2);
    dismissRewards(game, "pop_tips_goods");
    // One request for the exchange by quantity, whatever the count chosen, one for the single
    // item, and one for the stage reward tapped twice.
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 3u) << "a double tap claims once";
}

TEST(TopBattleJourney, TheDaysTokensAllCostTheTierPriceAndAreUsedFromTheBag) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Enough for three at the tier's 20, not for one at the base price after the first.
    game.serve([&] { standin::spend(player, {{ResType::YUANBAO, standin::countOf(player, ResType::YUANBAO) - 60}}); });
    openTopBattle(game);
    game.tap(at("btnAdd"));
    game.waitFor("pop_sanzhenling_buy");
    game.awaitReplies();
    game.expectText("pop_sanzhenling_buy/txtLeft", "还可以购买3次");
    const Amount held = model<BagModel>().getGoodsCountById(kSanzhenlingGoodsId);
    for (int purchase = 1; purchase <= 3; ++purchase) {
        SCOPED_TRACE(purchase);
        game.expectText("pop_sanzhenling_buy/txtPrice", "20");
        // The balance before the purchase: 60, 40, 20. The wait further down expects the balance
        // after it: 40, 20, 0.
        game.expectText("pop_sanzhenling_buy/txtYuanbao", std::to_string(80 - 20 * purchase));
        game.tap("pop_sanzhenling_buy/btnBuy", 2);
        game.awaitReplies();
        // A price above the tier's would run the balance short by the second or third round and
        // bring up this popup.
        EXPECT_FALSE(game.isShown("pop_noenough_tips"));
        game.waitUntil([&] { return model<RoleModel>().getResNum(ResType::YUANBAO) == 60 - 20 * purchase; });
        game.wait(0.6);
    }
    game.expectText("pop_sanzhenling_buy/txtLeft", "还可以购买0次");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kSanzhenlingGoodsId), held + 3);
    // serve hands nothing back here, so the result comes out through the capture; starting at -1
    // keeps a callback that never ran from passing as a balance of 0.
    Amount served = -1;
    game.serve([&] { served = standin::countOf(player, ResType::YUANBAO); });
    EXPECT_EQ(served, 0) << "the stand-in charges what the popup says";
    EXPECT_EQ(game.server().count(M_Mall::buyGoods), 3u) << "a double tap buys once";
    // Both the daily limit and the money are used up now, and the limit's message is the one that
    // must show.
    game.tap("pop_sanzhenling_buy/btnBuy");
    game.expectToast("已达到今日购买上限");
    game.tap("pop_sanzhenling_buy/btnUse");
    game.waitFor("pop_bag_item_use");
}

TEST(TopBattleJourney, TheEditorMovesADiscipleIntoAnotherGroupAndRunsAXinfa) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    game.tap(at("btnEmbattle"));
    // Rows are named by group and seat, so row1_2 is the second disciple of the first group.
    game.waitFor("pop_topbattle_embattle/row1_2");
    const std::string moved = game.textOf("pop_topbattle_embattle/row1_2/txtName");
    game.dragTo("pop_topbattle_embattle/row1_2", "pop_topbattle_embattle/pnlGroup3", 0.2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_ThreeLineup::changeOrder), 1u);
    const auto order = game.server().received(M_ThreeLineup::changeOrder).back();
    // Dropped on the group's panel and not on a row, the disciple takes seat 3 there; the name
    // kept from before the drag proves that it is the same one.
    EXPECT_EQ(order.dstGroup, 3);
    EXPECT_EQ(order.dstIdx, 3);
    game.expectText("pop_topbattle_embattle/row3_3/txtName", moved);
    EXPECT_FALSE(game.isShown("pop_topbattle_embattle/row1_2"));

    game.tap("pop_topbattle_embattle/row1_1/pnlXinfa");
    game.waitFor("pop_sanzhenrong_xinfa_select/btnRun");
    // The name is read from the picker, so the toast and the row are compared with whichever xinfa
    // it offers.
    const std::string xinfa = game.textOf("pop_sanzhenrong_xinfa_select/pnlXinfa/txtName");
    game.tap("pop_sanzhenrong_xinfa_select/btnRun");
    game.expectToast(xinfa + "运行成功");
    game.awaitReplies();
    game.expectText("pop_topbattle_embattle/row1_1/txtXinfa", xinfa);
}

TEST(TopBattleJourney, AXinfaDraggedOntoTheNextSeatSlidesItsBadgeAsideAndSwaps) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    game.tap(at("btnEmbattle"));
    // Seat 1 is given a xinfa first, so that there is a badge to drag.
    game.tap("pop_topbattle_embattle/row2_1/pnlXinfa");
    game.tap("pop_sanzhenrong_xinfa_select/btnRun");
    game.awaitReplies();
    game.waitForGone("pop_sanzhenrong_xinfa_select");
    // Positions at rest, to be read before the drag moves anything.
    const float first = game.find("pop_topbattle_embattle/row2_1")->getPosition().y;
    const float second = game.find("pop_topbattle_embattle/row2_2")->getPosition().y;
    const float badge = game.find("pop_topbattle_embattle/row2_2/pnlXinfa")->getPosition().y;
    // Keeps the reply away for two seconds, so that the slide is measured, 0.3 seconds after the
    // drop, before the answer can redraw the rows.
    game.server().delay(M_ThreeLineup::swapXinfa, 2);
    game.dragTo("pop_topbattle_embattle/row2_1/pnlXinfa", "pop_topbattle_embattle/row2_2/pnlXinfa", 0.2);
    game.wait(0.3);
    // A badge's position is relative to its own row, so reaching the other row's slot takes the
    // distance between the rows. With rows at 300 and 200, a badge at 40 is expected at 40 + 300 -
    // 200 = 140.
    EXPECT_FLOAT_EQ(game.find("pop_topbattle_embattle/row2_2/pnlXinfa")->getPosition().y, badge + first - second)
        << "the passed badge stands in the held one's slot";
    EXPECT_FALSE(game.isShown("pop_sanzhenrong_xinfa_select")) << "a drag opens no picker";
    game.awaitReplies();
    const auto swap = game.server().received(M_ThreeLineup::swapXinfa).back();
    EXPECT_EQ(swap.srcGroup, 2);
    EXPECT_EQ(swap.srcIdx, 1);
    EXPECT_EQ(swap.dstGroup, 2);
    EXPECT_EQ(swap.dstIdx, 2);
}

TEST(TopBattleJourney, ARowDraggedOverAnotherOfItsGroupSlidesItAsideAndTakesItsSeat) {
    Game game;
    game.enter("veteran");
    openTopBattle(game);
    game.tap(at("btnEmbattle"));
    game.waitFor("pop_topbattle_embattle/row1_2");
    const float first = game.find("pop_topbattle_embattle/row1_1")->getPosition().y;
    // The server is slow, so the rows stay as the drag left them for a while.
    game.server().delay(M_ThreeLineup::changeOrder, 2);
    game.dragTo("pop_topbattle_embattle/row1_1", "pop_topbattle_embattle/row1_2", 0.2);
    game.wait(0.3);
    EXPECT_FLOAT_EQ(game.find("pop_topbattle_embattle/row1_2")->getPosition().y, first)
        << "it slid into the held row's slot";
    // The dragged row must have left its old slot as well, or the two rows would lie on top of
    // each other.
    EXPECT_NE(game.find("pop_topbattle_embattle/row1_1")->getPosition().y, first);
    game.awaitReplies();
    const auto order = game.server().received(M_ThreeLineup::changeOrder).back();
    EXPECT_EQ(order.srcIdx, 1);
    EXPECT_EQ(order.dstGroup, 1);
    EXPECT_EQ(order.dstIdx, 2);
}

TEST(TopBattleJourney, TwoPlayersMatchedTogetherSeeTheSameMatchFromEitherSide) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    openTopBattle(game);
    // Runs on the second client, where the same model and controller calls reach that client's own
    // state. It has no window open, so its lineup, which is compared later, is asked for by hand
    // before it starts matching.
    game.onPeer([] {
        ctrl<SanzhenrongCtrl>().reqSZREmbattleSelf();
        ctrl<SanzhenrongCtrl>().reqSZRStartMatch();
    });
    game.awaitReplies();
    // The peer has to be waiting for a match before this client taps, so that the server can pair
    // the two.
    game.wait(0.5);
    game.tap(at("btnMatching"));
    game.waitFor(at("unit_top_matched/txtRedName"), 6);
    game.expectText(at("unit_top_matched/txtRedName"), game.onPeer([] { return model<RoleModel>().getName(); }));
    // The opponent's cards carry the powers that the opponent sees for those disciples.
    const auto powers = game.onPeer([] {
        std::map<std::int64_t, Amount> seen;
        for (const SzrMember& member : model<SanzhenrongModel>().getSZRLineup())
            seen[member.confId.value()] = member.fightPoint;
        return seen;
    });
    const M_ThreeLineup::Match& shown = model<SanzhenrongModel>().getSZREnemyData();
    ASSERT_FALSE(shown.lineup->empty());
    for (const M_ThreeLineup::EnemyMember& card : *shown.lineup) {
        // A card without a power counts as 0. at() throws for a disciple missing from the peer's
        // lineup, so a foreign card fails the test too.
        EXPECT_EQ(card.fightPoint.orElse(0), powers.at(card.confId->value())) << card.confId->value();
    }
    // The peer receives its battle data in its own time; it must be there before the optional is
    // dereferenced on that side below.
    ASSERT_TRUE(game.waitUntil(
        [&] { return game.onPeer([] { return model<SanzhenrongModel>().getSZREmBattleData().has_value(); }); }, 6));
    const auto mine = model<SanzhenrongModel>().getSZREmBattleData();
    const auto theirs = game.onPeer([] { return *model<SanzhenrongModel>().getSZREmBattleData(); });
    ASSERT_TRUE(mine);
    // Both sides must hold the same role ids in the same order, not each with itself first.
    EXPECT_EQ(*mine->roleIds, *theirs.roleIds);
}

}  // namespace
}  // namespace cloudstep
