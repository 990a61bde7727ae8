/*
 * Plays the explore board and the pages of its events against a scripted server, then checks the
 * plain rules for coins, guesses and hands. A test either throws the die on the board or has the
 * server create an event of a chosen kind, asks for the list again and opens the page from the
 * board's strip. Pages are addressed by event id, so the id has to be known before a widget path
 * can be built. Results are read from three sides: the texts on screen, the model, and the
 * requests that the server received.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/homeland.h"
#include "pb/errors/number.h"
#include "pb/explore.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/explore.h"
#include "standin/features/number.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TanSuoModel& tansuo() {
    return model<TanSuoModel>();
}

// Goes in by the button of win_botton, so the player must have entered and no window may cover
// that button. It returns once the throw button is there, which is what most callers tap next.
void openBoard(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/btnTanSuo");
    game.wait(1.5);
    game.tap("sys_xuanjing/btnTanSuo");
    game.waitFor("sys_tansuo/btnTanSuo");
}

// Waits until the board takes throws again.
void waitForWalk(Game& game) {
    // The gains button serves as the sign, because it cannot be tapped while a walk is running. A
    // failed ASSERT leaves only this helper: the failure is recorded, but the calling test carries
    // on with its next line.
    ASSERT_TRUE(game.waitUntil([&game] { return game.canTap("sys_tansuo/btnShouHuo"); }, 20));
}

// The walker's progress is kept in a user variable, and 3 is the reading while none has been
// stored. The throw test uses only the difference between two readings, so the starting value does
// not matter to it.
std::int64_t step() {
    return variables().getUserVar("tansuoStep").asInt(3);
}

TEST(ExploreJourney, AThrowWalksTheDieStepsMarksTheEventAndOpensItsPageWhereTheMerchantSellsOut) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    game.expectText("sys_tansuo/txtNum", "10/10");
    EXPECT_FALSE(game.isShown("sys_tansuo/txtTime")) << "no countdown at the maximum";
    // With attempts left, the add button offers the token without saying that they are short.
    game.tap("sys_tansuo/btnAdd");
    game.expectText("pop_tansuo_buy/txtTitle", "是否使用探索令增加探索次数");
    game.tapOutside();
    game.waitForGone("pop_tansuo_buy");
    const std::int64_t before = step();
    game.tap("sys_tansuo/btnTanSuo");
    game.waitFor("sys_tansuo/imageEvent", 20);
    game.waitFor("sys_tansuo_incident/vwPage", 20);
    game.wait(0.1);
    const std::int64_t walked = step() - before;
    // From a first reading of 3, for example, the second may be 5 to 9. The plain difference takes
    // for granted that the count does not start over during this throw.
    EXPECT_GE(walked, 2);
    EXPECT_LE(walked, 6);
    // The newest event is the one with the highest id, so the scan does not rely on the order of
    // the list. Calling front() needs at least one event, which the page opened above implies.
    ExploreEvent met = tansuo().getEventLst().front();
    for (const ExploreEvent& one : tansuo().getEventLst()) {
        if (*one.eventId > *met.eventId) met = one;
    }
    EXPECT_EQ(*met.eventType, 2) << "the first throw meets the merchant";
    EXPECT_EQ(tansuo().getChooseEventId(), *met.eventId) << "its page is the chosen one";
    EXPECT_FALSE(tansuo().getRedMap(*met.eventId));
    EXPECT_TRUE(tansuo().isEnteredLuyu());

    // The item is picked by the name of the goods, so its position among the merchant's wares does
    // not matter.
    game.tap(fmt::format("sys_tansuo_incident/page{}/pnlItem@朱果种子/btnBuy", *met.eventId));
    game.tap("pop_common_good_buy/btnSure");
    game.waitFor("pop_tips_goods");
    tapAway(game, "pop_tips_goods");
    game.expectText(fmt::format("sys_tansuo_incident/page{}/pnlItem@朱果种子/btnBuy", *met.eventId), "已 售 完");
    game.tap(fmt::format("sys_tansuo_incident/page{}/btnBack", *met.eventId));
    game.waitFor("sys_tansuo/btnTanSuo");
    // One throw of ten is spent. Below the maximum the countdown appears, which was absent at
    // 10/10.
    game.expectText("sys_tansuo/txtNum", "9/10");
    EXPECT_TRUE(game.isShown("sys_tansuo/txtTime")) << "an attempt is being restored";
}

TEST(ExploreJourney, ADoubleTapThrowsOnceAndTapsDuringTheWalkAreIgnored) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    // Both positions are read before the first throw. The later taps are aimed at a point on the
    // screen, so the touch is sent whether or not the button there is taking any.
    const Vec2 die = game.waitFor("sys_tansuo/btnTanSuo").getWorldBox().center();
    const Vec2 gains = game.waitFor("sys_tansuo/btnShouHuo").getWorldBox().center();
    game.tapAt(die, 2);
    game.wait(0.3);
    game.tapAt(die);
    game.waitFor("sys_tansuo_incident/vwPage", 20);
    // Three taps have landed by now, the quick pair and the one 0.3 seconds later. A single
    // request shows that the second of the pair and the late one were both dropped.
    EXPECT_EQ(game.server().received(M_Explore::startExplore).size(), 1U);
    game.tap("sys_tansuo_incident/btnBack");
    // The next throw finds goods: its walk takes no taps, and the gains button pulses at its end.
    game.tap("sys_tansuo/btnTanSuo");
    game.wait(0.6);
    game.tapAt(die);
    game.tapAt(gains);
    waitForWalk(game);
    // The tap on the gains button during the walk must have opened nothing, and the extra tap on
    // the die must not have added a third request to the two real throws.
    EXPECT_FALSE(game.isShown("pop_tansuo_award_day"));
    EXPECT_EQ(game.server().received(M_Explore::startExplore).size(), 2U);
    EXPECT_TRUE(game.isShown("sys_tansuo/imageTextFather")) << "the thief bubble over the walker";
    game.expectText("sys_tansuo/txtFound", "上仙,有山贼闯入玄境啦！");
}

TEST(ExploreJourney, AStalledThrowStillWalksAndFreesTheBoardAndARefusedOneSaysWhy) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    // The reply is held back for 30 seconds, longer than the 20 that waitForWalk allows, so the
    // board can only become free without it.
    game.server().delay(M_Explore::startExplore, 30);
    game.tap("sys_tansuo/btnTanSuo");
    waitForWalk(game);
    EXPECT_FALSE(game.isShown("sys_tansuo_incident")) << "nothing came back to show";
    // Ends the delay for later throws. The reply already held back still arrives, and the wait
    // that follows is long enough to take it in.
    game.server().forgetMishaps();
    game.wait(30);
    EXPECT_TRUE(tansuo().getRoadEventState().event) << "the late reply met an event, which no walk showed";
    EXPECT_FALSE(tansuo().getEventLst().empty());
    game.server().refuse(M_Explore::startExplore, NumberError::noFreeNumber);
    game.tap("sys_tansuo/btnTanSuo");
    game.expectToast("次数不足");
    waitForWalk(game);
    EXPECT_FALSE(game.isShown("sys_tansuo_incident")) << "the late find is not carried into this walk";
    EXPECT_FALSE(game.isShown("sys_tansuo/imageEvent"));
}

TEST(ExploreJourney, WithoutAttemptsTheThrowOffersTokensWhichAreBoughtAndUsed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // The attempts belong to the server's record of the player, so they are spent inside run. Ten
    // uses empty the 10/10 that this player starts with.
    game.server().run([&player] { standin::useTries(player, NumberType::NUM_XJ_TS, 10); });
    openBoard(game);
    game.expectText("sys_tansuo/txtNum", "0/10");
    game.tap("sys_tansuo/btnTanSuo");
    game.waitFor("pop_tansuo_buy/btnBuy");
    game.expectText("pop_tansuo_buy/txtTitle", "探索次数不足");
    EXPECT_TRUE(game.server().received(M_Explore::startExplore).empty());
    game.expectText("pop_tansuo_buy/txtCiShu", "还可以购买10次");
    // The stock is read before buying, so the test holds whatever number the player already has:
    // the window must show one more, and the purchases left must fall from 10 to 9.
    const Amount held = model<BagModel>().getGoodsCountById(GoodsId(101016));
    game.tap("pop_tansuo_buy/btnBuy");
    game.expectText("pop_tansuo_buy/txtHave", fmt::format("{}个", held + 1));
    game.expectText("pop_tansuo_buy/txtCiShu", "还可以购买9次");
    game.tap("pop_tansuo_buy/btnUse");
    game.waitFor("pop_bag_item_use");
}

TEST(ExploreJourney, HostileRepliesLeaveOutEventsOfNoKindAndMerchantsWithoutGoodsShowNone) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        // Three odd records take the place of the usual answer. Kind 12 has no row, the merchant
        // of kind 2 brings no goods, and the last one ended five seconds ago with a count of 9,
        // where the fertile land offers three harvests.
        standin::on(M_Explore::reqExploreInfo, [](standin::Player&) {
            M_Explore::Info info;
            info.meetEvents = std::vector<M_Explore::Event>{
                {.eventId = 41, .eventType = 12, .expireTime = standin::now() + 60},
                {.eventId = 42, .eventType = 2, .expireTime = standin::now() + 60},
                {.eventId = 43, .eventType = 6, .expireTime = standin::now() - 5, .count = 9},
            };
            return info;
        });
    });
    ctrl<TanSuoCtrl>().reqExploreInfo();
    game.wait(0.5);
    ASSERT_EQ(tansuo().getEventLst().size(), 2U) << "the kind that no row has is left out";
    // The index 99 matches neither 42 nor 43, which forces the fallback to the first page. That
    // page is 43, although the reply listed it last.
    viewMgr().showUI(sys_tansuo_incident, {.chooseIndex = 99});
    game.waitFor("sys_tansuo_incident/page42");
    game.wait(0.1);
    EXPECT_EQ(tansuo().getChooseEventId(), 43) << "an id that names no event opens on the first page";
    EXPECT_FALSE(game.isShown("sys_tansuo_incident/page42/pnlItem"));
    // An ended event keeps the layout's text.
    game.expectText("sys_tansuo_incident/page43/pnlPageTime/txtTime", "00:00:00");
    EXPECT_TRUE(game.isShown("sys_tansuo_incident/page43/txtOver")) << "more harvests taken than there are";
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// The role meets an event of that kind; the board opens and its strip leads to the event's page.
std::int64_t meetAndOpen(Game& game, standin::Player& player, int kind) {
    // Only the id leaves the server. Callers build the page's path from it and look the event up
    // in the model with it.
    const std::int64_t id =
        game.server().run([&player, kind] { return *standin::meetExploreEvent(player, kind).eventId; });
    // The event was made on the server, so the list is asked for again before the board opens and
    // its strip is used.
    ctrl<TanSuoCtrl>().reqExploreInfo();
    openBoard(game);
    // Taps the first entry of the strip, so the helper works only while the newest event leads it.
    // The check of the chosen id below tells when another event has taken that place.
    game.tap("sys_tansuo/pnlChooseBtn#1");
    game.waitFor(fmt::format("sys_tansuo_incident/page{}", id));
    game.wait(0.1);
    EXPECT_EQ(tansuo().getChooseEventId(), id) << "the newest event leads the strip";
    return id;
}

TEST(ExploreEvents, ARobberIsFoughtBeatenAndNamedInTheVictoryWithWhatWasTakenBack) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 1);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    game.tap(page + "/btnChallenge", 2);
    game.waitFor("sys_battle");
    skipBattle(game);
    game.waitFor("pop_fuben_win/lblTips2", 60);
    // The expected name comes from the model, so the test passes whichever robber the event
    // brought.
    game.expectText("pop_fuben_win/lblTips2", tansuo().getRobbersRewardListData().monsterName);
    EXPECT_FALSE(tansuo().getRobbersRewardListData().rewardList.empty());
    EXPECT_EQ(game.server().received(M_Explore::reqOperate).size(), 1U) << "one fight for a double tap";
    tapAway(game, "pop_fuben_win");
    // Once the victory window is closed, the same page has to come back by itself, now with the
    // mark of the beaten robber and without the challenge button.
    game.waitFor(page + "/imgChallenged", 30);
    game.expectText(page + "/lblChatContent", "可恶，我还会再回来的！");
    EXPECT_FALSE(game.isShown(page + "/btnChallenge"));
}

TEST(ExploreEvents, TheSpringsFirstDrawIsFreeAndTheNextIsConfirmedAtItsPrice) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 7);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    game.expectText(page + "/txtTimes", "(5/5)");
    EXPECT_FALSE(game.isShown(page + "/imgPriceBg")) << "the first draw shows no price";
    // No confirmation stands between this tap and the goods, unlike the second draw below.
    game.tap(page + "/btnSao");
    game.waitFor("pop_tips_goods");
    tapAway(game, "pop_tips_goods");
    game.expectText(page + "/txtTimes", "(4/5)");
    game.expectText(page + "/imgPriceBg/txtPrice", "20");
    // The balance is read after the free draw, so nothing which that draw paid can disturb the
    // difference. With 1000 held here, 980 must remain.
    const Amount before = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap(page + "/btnSao");
    game.expectText("pop_quanshui_consume_tips/txtPrice", "20");
    game.tap("pop_quanshui_consume_tips/btnSure");
    game.waitFor("pop_tips_goods");
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), before - 20);
}

// The land is reaped once its effect has played; the button stays gone until the pages are opened again.
TEST(ExploreEvents, TheFertileLandIsReapedOnceForADoubleTapOnAStalledServerAndCountsItsHarvestsDown) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 6);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    game.expectText(page + "/txtTimes", "(3/3)");
    // Three seconds of delay put both taps ahead of the reply, so the button has to be gone on the
    // strength of the tap alone.
    game.server().delay(M_Explore::reqOperate, 3);
    game.tap(page + "/btnShou", 2);
    EXPECT_FALSE(game.isShown(page + "/btnShou"));
    game.waitFor("pop_tips_goods_list", 10);
    EXPECT_EQ(game.server().received(M_Explore::reqOperate).size(), 1U) << "one harvest for a double tap";
    tapAway(game, "pop_tips_goods_list");
    game.expectText(page + "/txtTimes", "(2/3)");
    EXPECT_FALSE(game.isShown(page + "/btnShou"));
    // Opening the page anew must bring the button back yet keep the count at 2 of 3. That tells a
    // button hidden after one harvest from an event that is used up.
    game.tap(page + "/btnBack");
    game.waitForGone("sys_tansuo_incident");
    viewMgr().showUI(sys_tansuo_incident, {.chooseIndex = id});
    game.waitFor(page + "/btnShou");
    game.expectText(page + "/txtTimes", "(2/3)");
}

TEST(ExploreEvents, AVisitingDiscipleIsTakenInAndARefusalLeavesTheOffer) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 3);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    game.expectText(page + "/pnlDown1/txtName", "花解语");
    game.expectText(page + "/pnlDown1/txtPrice", "680");
    // The refusal is spent on the first purchase: the same steps repeated below go through. The
    // offer must therefore still stand after the toast, or there would be nothing left to tap.
    game.server().refuse(M_Explore::reqOperate, HomelandError::exploreEventNotExist);
    game.tap(page + "/btnSure");
    game.tap("pop_common_good_buy/btnSure");
    game.expectToast("探索事件不存在");
    EXPECT_TRUE(game.isShown(page + "/pnlDown1"));
    game.tap(page + "/btnSure");
    game.tap("pop_common_good_buy/btnSure");
    game.waitFor(page + "/pnlDown2");
    game.waitFor("pop_tips_goods");
}

TEST(ExploreEvents, ADrinkingBoutFlipsSixTimesToTheVerdictAndCountsTheBoutsDown) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 8);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    game.expectText(page + "/txtNum", "(3/3)");
    game.tap(page + "/btnHuaQuan");
    game.tap("pop_jiu_caiquan/pnl2/btn");
    // Nothing is tapped here. The window has to close by itself once the flips have reached the
    // verdict.
    game.waitForGone("pop_jiu_caiquan", 10);
    game.expectText(page + "/txtNum", "(2/3)");
    // A win or a loss shows what it paid; a draw nothing.
    if (tansuo().getCaiQuanData()->ret.orElse(1) != 1) tapAway(game, "pop_tips_goods");
    // A second bout skipped before its verdict came still plays it and closes.
    game.tap(page + "/btnHuaQuan");
    // The second of delay lets the skipping tap land before the verdict is known, which is the
    // case this bout is played for.
    game.server().delay(M_Explore::reqOperate, 1);
    game.tap("pop_jiu_caiquan/pnl1/btn");
    game.tapAt(game.waitFor("pop_jiu_caiquan/pnlTouchSmall").getWorldBox().center());
    game.waitForGone("pop_jiu_caiquan", 10);
    game.expectText(page + "/txtNum", "(1/3)");
}

TEST(ExploreEvents, AGuessIsConfirmedAndTheFigureShowsWithTheVerdict) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 4);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    // The texts come from the row that the event refers to, so the test holds whichever figure was
    // drawn: name1 is tapped, and the page must then praise the guess and reveal name.
    const ExploreEvent4Row& row = *TanSuoModel::getEventConfInfo(tansuo().getEventFromId(id)->confId.orElse(0));
    game.tap(page + "/@" + row.name1);
    game.tap("pop_cairen_sure/btnSure");
    game.waitFor(page + "/txtName");
    EXPECT_FALSE(game.isShown(page + "/btnChoose1"));
    game.expectText(page + "/txtDesc", "上仙真是慧眼如炬，那人正是" + row.name);
    game.wait(2.3);
    game.waitFor("pop_tips_goods_list");
}

TEST(ExploreEvents, CoinsAgreeWithTheVerdictUntilTheStakeIsTakenAndThePageIsDone) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 5);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    EXPECT_FALSE(game.isShown(page + "/btnSatisfy")) << "nothing to take at a stake of 0";
    // A cast may fall either way, so the loop repeats the same call until something is at stake
    // and the button for taking it appears. Eight casts are the limit, and the ASSERT after the
    // loop reports a run without success.
    for (int cast = 0; cast < 8 && !game.isShown(page + "/btnSatisfy"); ++cast) {
        if (cast > 0) game.wait(0.3);
        game.tap(page + "/btnYang");
        // The confirmation does not come up before each cast, so it is answered only when it is
        // there.
        if (game.isShown("pop_bugua_reward")) game.tap("pop_bugua_reward/btnSure");
        game.waitFor("pop_bugua_result/txtTip2");
        // A verdict of 2 means yang, as in coinPattern below. Any other value, a missing one
        // included, is read as yin. The third tip names the player's own call, which is yang in
        // each round.
        const bool right = tansuo().getCaiQuanData()->ret.orElse(0) == 2;
        game.expectText("pop_bugua_result/txtTip2", right ? "本次卜卦结果是阳" : "本次卜卦结果是阴");
        game.expectText("pop_bugua_result/txtTip3", "阳");
        tapAway(game, "pop_bugua_result");
        game.waitForGone("pop_bugua_result");
    }
    ASSERT_TRUE(game.isShown(page + "/btnSatisfy"));
    // The stake is copied while the event still holds it, because taking it ends the event's
    // casts. The check at the end confirms that the button was offered for more than 0.
    const std::int64_t stake = tansuo().getEventFromId(id)->count.orElse(0);
    game.tap(page + "/btnSatisfy");
    EXPECT_TRUE(game.isShown("pop_bugua_reward/txtCancel"));
    game.tap("pop_bugua_reward/btnSure");
    game.waitFor("pop_tips_goods");
    game.expectText(page + "/txtNow", "您已完成所有卜卦");
    EXPECT_FALSE(game.isShown(page + "/btnYang"));
    EXPECT_GT(stake, 0);
}

TEST(ExploreEvents, ForgingTriesRaiseOrLowerTheSwordAndATryIsBoughtOnceTheyAreSpent) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t id = meetAndOpen(game, player, 9);
    const std::string page = fmt::format("sys_tansuo_incident/page{}", id);
    game.expectText(page + "/txtNum", "(4/4)");
    // A try may finish the sword early, and then the event is gone from the model. The loop
    // therefore tests the lookup as well as the tries left, and the record is fetched again after
    // the wait before it is read.
    for (int tries = 4; tries > 0 && tansuo().getEventFromId(id); --tries) {
        game.tap(page + "/btnZhuZao");
        game.waitFor("pop_tips_goods", 5);
        tapAway(game, "pop_tips_goods");
        game.wait(0.6);
        const ExploreEvent* record = tansuo().getEventFromId(id);
        if (!record) break;
        // Here tries still counts the one just made: 4 gives (3/4) after the first, and 1 gives
        // (0/4) after the last.
        game.expectText(page + "/txtNum", fmt::format("({}/4)", tries - 1));
        const std::int64_t stage = record->confId.orElse(0);
        // The record's confId holds the sword's stage, and exactly the pictures up to it are
        // shown. Stage 2 shows levels 1 and 2 and hides 3 and 4; stage 0 shows none.
        for (int level = 1; level <= 4; ++level) {
            EXPECT_EQ(game.isShown(fmt::format("{}/imageLv{}", page, level)), level <= stage) << level;
        }
    }
    // Chance decides between two endings. A finished sword ends the test here; otherwise all four
    // tries are spent, and the next tap must offer another for 20.
    if (!tansuo().getEventFromId(id)) {
        game.expectText(page + "/txtDesc", "神器已成，多谢上仙相助!");
        return;
    }
    game.tap(page + "/btnZhuZao");
    game.expectText("pop_zhuzao_need/txtHaveTrue", "20");
    // Backing out must leave the page usable, because the same button is tapped again below to buy
    // in earnest.
    game.tap("pop_zhuzao_need/btnCancel");
    game.waitFor(page + "/btnZhuZao");
    EXPECT_FALSE(game.isShown("sys_tansuo_incident/pnlTouch")) << "the pages take touches again";
    const Amount before = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap(page + "/btnZhuZao");
    game.tap("pop_zhuzao_need/btnSure");
    game.waitFor("pop_tips_goods", 5);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), before - 20);
}

TEST(ExploreRules2, CoinPatternsShowTheirSide) {
    // A side needs at least two of the three coins: 1s for a verdict of 2, 2s for a verdict of 1.
    // The counts are lower bounds, so three alike pass as well.
    for (int pattern = 0; pattern < 4; ++pattern) {
        const std::array<int, 3> yang = TanSuoConst::coinPattern(2, pattern);
        EXPECT_GE(std::count(yang.begin(), yang.end(), 1), 2) << pattern;
        const std::array<int, 3> yin = TanSuoConst::coinPattern(1, pattern);
        EXPECT_GE(std::count(yin.begin(), yin.end(), 2), 2) << pattern;
    }
}

TEST(ExploreRules2, GuessOrdersPutTwoFirstOnlyBeforeOneAndThree) {
    // In these four cases the first argument leads the order and the flag settles the two behind
    // it. For 3 they are 1, 2 with the flag off and 2, 1 with it on.
    EXPECT_EQ(TanSuoConst::guessOrder(2, true), (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(TanSuoConst::guessOrder(1, true), (std::array<int, 3>{1, 3, 2}));
    EXPECT_EQ(TanSuoConst::guessOrder(3, false), (std::array<int, 3>{3, 1, 2}));
    EXPECT_EQ(TanSuoConst::guessOrder(3, true), (std::array<int, 3>{3, 2, 1}));
}

TEST(ExploreRules2, TheStrangersHandAnswersTheVerdictAndTheFlipsStartAfterThePlayers) {
    // The arguments are the player's hand and the verdict. A verdict of 1 is a draw and returns
    // the same hand, 3 for 3. A verdict of 2 gives the next hand, so 2 is answered by 3 and 1 by
    // 2. A verdict of 3 gives the hand before, so 3 is answered by 2.
    EXPECT_EQ(TanSuoConst::strangerHand(2, 2), 3);
    EXPECT_EQ(TanSuoConst::strangerHand(1, 2), 2);
    EXPECT_EQ(TanSuoConst::strangerHand(3, 1), 3);
    EXPECT_EQ(TanSuoConst::strangerHand(3, 3), 2);
    std::vector<int> flips;
    // For a player's hand of 2 the flips begin one further on and go round: a count of 1 gives 3,
    // 2 wraps to 1, 3 gives 2, and 4 begins the round again with 3.
    for (int c = 1; c <= 5; ++c) flips.push_back(TanSuoConst::flipHand(c, 2));
    EXPECT_EQ(flips, (std::vector<int>{3, 1, 2, 3, 1}));
}

}  // namespace
}  // namespace cloudstep
