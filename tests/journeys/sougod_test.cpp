#include <gtest/gtest.h>

#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/sougod_ctrl.h"
#include "game/social/chat/marquee.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/errors/bag.h"
#include "standin/features/bag.h"
#include "standin/features/number.h"
#include "standin/features/task.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr GoodsId kHighTicket{103001};
constexpr GoodsId kLowTicket{103002};
// Both prefixes end in a slash so that a widget's name can be appended. Despite the names of the
// two views, the one behind kHigh offers single draws as well as ten at once.
const std::string kHigh = "sys_sougod_lottery_ten/";
const std::string kLow = "sys_sougod_lottery_one/";

Amount held(GoodsId goodsId) {
    return SougodModel::getResNum(goodsId);
}

// Adds up amounts, not distinct disciples, so a ten-draw raises it by exactly 10 even when it
// gives the same one twice.
Amount disciples() {
    Amount count = 0;
    for (const GoodsRow* row : model<SougodModel>().getDisConf({1, 2, 3, 4, 5, 6})) count += held(row->id);
    return count;
}

bool isLit(std::string_view card) {
    return redDots().isLit(redDots().idOf(card, "pnlMain"));
}

// Spends the surplus at the server: of 50 held with 1 to keep, 49 go. The role must hold at least
// the amount to keep, or the amount to spend would be negative.
void keepOnly(Game& game, standin::Player& player, const GoodsAmount& goods) {
    game.serve([&] {
        standin::spend(player, {{goods.goodsId, standin::countOf(player, goods.goodsId) - goods.amount}});
    });
}

// Needs the bottom bar on screen. Card souGod1 leads to the kLow screen and souGod2 to the kHigh
// one.
void openDraw(Game& game, const std::string& card) {
    game.tap("win_botton/btnJishi");
    game.wait(0.5);
    game.tap("sys_shop_hall/" + card);
}

TEST(DrawJourney, ANewRolesFirstDrawIsFreeAndGoesThroughTheRitual) {
    Game game;
    standin::Player& player = game.enter("novice");
    const Amount yuanbao = held(ResType::YUANBAO);
    game.wait(3);  // The campaign's opening locks the bar.
    game.tap("win_botton/btnJishi");
    game.expectText("sys_shop_hall/souGod1", "免费次数5/5");
    game.expectText("sys_shop_hall/souGod2", "本次免费");
    EXPECT_TRUE(isLit(unit_sougod_item2));
    game.wait(0.5);
    game.tap("sys_shop_hall/souGod2");
    const std::string lucky = game.textOf(kHigh + "txtFitDir");

    game.tap(kHigh + "btnSouOne");
    game.tap(kHigh + "imgDark3");
    // Too early: the first stage is playing, and the tiles still to pick show that they wait for it.
    EXPECT_TRUE(dynamic_cast<Widget&>(game.waitFor(kHigh + "imgDark4")).isGray());
    game.tap(kHigh + "imgDark4");
    game.wait(2);
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor(kHigh + "imgDark4")).isGray());
    // Still one pick after the stage has ended: the early tap on imgDark4 was dropped, not queued.
    game.expectText(kHigh + "txtCnt", "(1/3)", 0);
    // The random button fills in whatever is left, here two picks, taking the count from 1 to 3.
    game.tap(kHigh + "btnRadom");
    game.expectText(kHigh + "txtCnt", "(3/3)");
    // Starting the ritual and picking send nothing by themselves; the request follows the third
    // pick.
    EXPECT_EQ(game.server().count(M_Searchgod::searchGod), 0U);

    game.expectText("pop_sougod_get_one", "陆\n惊\n鸿");
    EXPECT_FALSE(game.canTap("pop_sougod_get_one/pnlClose"));
    game.tap("pop_sougod_get_one/pnlClose");
    EXPECT_EQ(disciples(), 1);
    EXPECT_EQ(held(ResType::YUANBAO), yuanbao);
    EXPECT_EQ(SougodModel::getDrawTotal(), 1);
    // The client's draw total is checked above; this is the server's own counter, so the two
    // cannot drift apart unnoticed.
    game.serve([&] { EXPECT_EQ(standin::counterOf(player, "drawDisciple"), 1); });
    game.expectText(kHigh + "btnSouOne", "280");
    // One draw of the ten is done, which leaves 9; the card in the hall must give the same number.
    game.expectText(kHigh + "pnlDesDown", "再购买9次");
    EXPECT_EQ(game.textOf(kHigh + "txtFitDir"), lucky);

    game.tap(kHigh + "btnClose");
    // The free draw has just started a timer of a day. The seconds are left out of the match
    // because they run on during the test.
    game.expectText("sys_shop_hall/souGod2", "23:59:");
    game.expectText("sys_shop_hall/souGod2", "9次后必出橙色道友");
    EXPECT_FALSE(isLit(unit_sougod_item2));
    // The other card keeps its dot, as its own free draws are untouched.
    EXPECT_TRUE(isLit(unit_sougod_item1));

    game.tap("win_botton/btnShouYe");
    game.tap("sys_main/btnShenJiang");
    game.expectText("sys_disciple", "陆惊鸿");
}

TEST(DrawJourney, ATenDrawPausesAtEachRareDiscipleUntilTheEffectsAreShortened) {
    Game game;
    game.enter("veteran");
    Owner marquee;
    int announced = 0;
    service<MarqueeFeed>().EVENT_ADD_MARQUEE.subscribe(marquee.guard([&] { ++announced; }));
    const Amount tickets = held(kHighTicket);
    const Amount before = disciples();
    // Differences of these counts tell what a draw gave, since the outcome is random: qualities 4
    // and 5 stop the reveal, and 5 alone is announced.
    const auto heldOf = [](const std::vector<int>& qualities) {
        Amount count = 0;
        for (const GoodsRow* row : model<SougodModel>().getDisConf(qualities)) count += held(row->id);
        return count;
    };
    const int listed = model<BagModel>().getGoodsCountByType(BagType::DISCIPLE);
    const Amount rareBefore = heldOf({4, 5});
    const Amount orangeBefore = heldOf({5});

    openDraw(game, "souGod2");
    game.tap(kHigh + "btnSouTen");
    game.tap(kHigh + "btnRadom");
    game.waitFor("pop_sougod_get_ten");
    const Amount rare = heldOf({4, 5}) - rareBefore;
    ASSERT_GT(rare, 0);
    for (Amount seen = 0; seen < rare; ++seen) {
        game.waitFor("pop_sougod_person");
        // The number of cards turned must stand still for two seconds while the rare disciple's
        // popup is up, and only closing it lets the reveal go on.
        const size_t turned = game.findAll("pop_sougod_get_ten/pnlFace").size();
        game.wait(2);
        EXPECT_EQ(game.findAll("pop_sougod_get_ten/pnlFace").size(), turned);
        game.tap("pop_sougod_person/pnlClose");
    }
    game.tap("pop_sougod_get_ten/pnlClose");
    EXPECT_FALSE(game.isShown("pop_sougod_person"));
    EXPECT_EQ(disciples(), before + 10);
    EXPECT_EQ(held(kHighTicket), tickets - 10);
    EXPECT_EQ(announced, heldOf({5}) - orangeBefore);

    // From this total on the reveal no longer stops. Nothing below closes a disciple's popup, so a
    // pause would keep the result from becoming closable within the 20 seconds.
    SougodModel::setDrawTotal(40);
    game.tap(kHigh + "btnSouTen");
    game.expectText("pop_sougod_get_ten", "100000");
    EXPECT_TRUE(game.waitUntil([&] { return game.canTap("pop_sougod_get_ten/pnlClose"); }, 20));
    EXPECT_EQ(game.findAll("pop_sougod_get_ten/pnlFace").size(), 10U);

    game.tap("pop_sougod_get_ten/pnlClose");
    game.tap(kHigh + "btnClose");
    game.tap("win_botton/btnShouYe");
    game.tap("sys_main/btnShenJiang");
    // Two ten-draws were made since the list was counted, hence 20 more.
    game.expectText("sys_disciple/txtNumber", fmt::format("{}/", listed + 20));
}

TEST(DrawJourney, WithoutTicketsOrYuanbaoNothingIsSent) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::useTries(player, NumberType::NUM_SOUGOD1);
        standin::useTries(player, NumberType::NUM_SOUGOD2);
    });
    keepOnly(game, player, {kLowTicket, 0});
    keepOnly(game, player, {kHighTicket, 1});
    // One yuanbao short: a ten-draw with 1 ticket lacks 9, and at 280 each these cost 2520.
    keepOnly(game, player, {ResType::YUANBAO, 2519});

    openDraw(game, "souGod1");
    game.tap(kLow + "btnSouOne");
    game.expectToast("道具数量不足");
    EXPECT_FALSE(game.isShown(kLow + "btnSouTen"));
    EXPECT_FALSE(isLit(unit_sougod_item1));
    game.tap(kLow + "btnClose");

    game.tap("sys_shop_hall/souGod2");
    // The single ticket still covers a single draw, so the price is shown in tickets, not in
    // yuanbao.
    EXPECT_EQ(game.textOf(kHigh + "btnSouOne/txtPrice"), "1");
    game.tap(kHigh + "btnSouTen");
    game.expectText("pop_two_btn", "当前元宝不足");
    game.tap("pop_two_btn/@再想想");
    EXPECT_FALSE(game.isShown(kHigh + "btnRadom"));
    EXPECT_EQ(game.server().count(M_Searchgod::searchGod), 0U);

    game.tap(kHigh + "btnPreviewGift");
    game.tap("sys_sougod_bonus/btnTab2");
    game.expectText("sys_sougod_bonus/pnlDetails", "苏\n晚\n照");
    game.wait(0.5);
    game.tap("sys_sougod_bonus/pnlSlot3/itemView");
    game.tap("sys_sougod_bonus/pnlSlot4/itemView");
    game.expectText("sys_sougod_bonus/pnlDetails", "白\n蘅");
    // Two slots were tapped, yet one mark is left: selecting a slot clears the one before.
    EXPECT_EQ(game.findAll("sys_sougod_bonus/imgSelect").size(), 1U);
}

TEST(DrawJourney, AFailedDrawReturnsToIdleAndAPaidOneIsAlwaysShown) {
    Game game;
    game.enter("veteran");
    SougodModel::setDrawTotal(100);
    openDraw(game, "souGod1");

    game.server().refuse(M_Searchgod::searchGod, BagError::bagSpaceNotEnough);
    game.tap(kLow + "btnSouOne");
    game.expectToast("背包空间不足");
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_sougod_get_one"));

    // The reply comes after the effect has ended.
    game.server().delay(M_Searchgod::searchGod, 2.5);
    game.tap(kLow + "btnSouOne");
    game.tap("pop_sougod_get_one/pnlClose");

    // The screen closes before its effect has ended.
    game.tap(kLow + "btnSouOne");
    game.tap(kLow + "btnClose");
    // The draw was already sent, so its result must appear even though the screen that asked for
    // it is gone.
    game.tap("pop_sougod_get_one/pnlClose");
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_sougod_get_one"));
    // The refused draw, the late one and the one whose screen was closed: none was repeated.
    EXPECT_EQ(game.server().count(M_Searchgod::searchGod), 3U);
}

// What a paid draw takes and gives is what the screen, the result and the bag say, and a stalled one goes once.
TEST(DrawJourney, APaidDrawSpendsItsTicketsAndItsGiftLandsInTheBagOnceHoweverOftenItIsPressed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Uses up the free draw, which would otherwise be taken first and leave the tickets as they
    // were.
    game.serve([&] { standin::useTries(player, NumberType::NUM_SOUGOD2); });
    SougodModel::setDrawTotal(100);
    const Amount tickets = held(kHighTicket);
    const Amount silver = held(ResType::SILBER);
    const Amount before = disciples();
    openDraw(game, "souGod2");
    game.expectText(kHigh + "pnlConsume/txtPrice", std::to_string(tickets));

    game.server().delay(M_Searchgod::searchGod, 5);
    game.tap(kHigh + "btnSouOne", 2);
    // Waits up to 10 seconds, as the reply alone is held back for 5.
    game.expectText("pop_sougod_get_one/txtGift", "10000", 10);
    game.tap("pop_sougod_get_one/pnlClose");
    EXPECT_EQ(game.server().count(M_Searchgod::searchGod), 1U);
    EXPECT_EQ(held(kHighTicket), tickets - 1);
    EXPECT_EQ(held(ResType::SILBER), silver + 10000);
    EXPECT_EQ(disciples(), before + 1);
    game.expectText(kHigh + "pnlConsume/txtPrice", std::to_string(tickets - 1));

    game.tap(kHigh + "btnSouTen");
    game.expectText("pop_sougod_get_ten/txtGift", "100000");
    EXPECT_TRUE(game.waitUntil([&] { return game.canTap("pop_sougod_get_ten/pnlClose"); }, 20));
    game.tap("pop_sougod_get_ten/pnlClose");
    // The single draw and the ten together: 11 tickets, and 10000 + 100000 silver below.
    EXPECT_EQ(held(kHighTicket), tickets - 11);
    EXPECT_EQ(held(ResType::SILBER), silver + 110000);
    EXPECT_EQ(disciples(), before + 11);
    game.expectText(kHigh + "pnlConsume/txtPrice", std::to_string(tickets - 11));
}

TEST(DrawJourney, AFreeLowDrawStartsItsTimerAndTheNextIsFreeWhenItRunsOut) {
    Game game;
    game.enter("veteran");
    SougodModel::setDrawTotal(100);
    const Amount tickets = held(kLowTicket);
    openDraw(game, "souGod1");
    game.waitFor(kLow + "btnSouOne/txtFree");
    game.tap(kLow + "btnSouOne");
    game.tap("pop_sougod_get_one/pnlClose");
    EXPECT_EQ(held(kLowTicket), tickets);
    game.waitForGone(kLow + "btnSouOne/txtFree");
    game.expectText(kLow + "btnSouOne/txtPrice", "1");
    game.tap(kLow + "btnClose");
    // Matches 09:50 to 09:59, a ten-minute timer that has barely begun; the 600 seconds added
    // below run it out.
    game.expectText("sys_shop_hall/souGod1", "09:5");
    game.expectText("sys_shop_hall/souGod1", "后免费");

    game.clock().advance(600);
    game.expectText("sys_shop_hall/souGod1", "免费次数");
    game.tap("sys_shop_hall/souGod1");
    game.waitFor(kLow + "btnSouOne/txtFree");
}

// The server is not ours: a reply that names no disciple is a failed draw, not a popup of nobody.
TEST(DrawJourney, AReplyThatNamesNoDiscipleIsAFailedDraw) {
    Game game;
    game.enter("veteran");
    SougodModel& draws = model<SougodModel>();
    Owner listener;
    int failed = 0;
    draws.EVENT_DRAW_FAILED.subscribe(listener.guard([&] { ++failed; }));
    draws.beginDraw();
    // Hands the model an empty list of goods directly, so no request or server takes part.
    draws.setDateGood({}, {.searchTimes = 1, .searchType = SOUGODID::ONE});
    ctrl<SougodCtrl>().showSouResultView();
    game.wait(1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(game.isShown(pop_sougod_get_one));
}

TEST(DrawJourney, TheWheelScreenDrawsOnceAfterThreePicks) {
    Game game;
    game.enter("veteran");
    viewMgr().showUI(sys_sougod_one);
    game.tap("sys_sougod_one/btnGoTen");
    game.tap("sys_sougod_one/pnlSelect5");
    // The same tile pressed again counts as a further pick, and the random button then supplies
    // the third.
    game.tap("sys_sougod_one/pnlSelect5");
    game.expectText("sys_sougod_one/txtChoose", "(2/3)");
    game.tap("sys_sougod_one/btnRandom");
    game.waitFor("pop_sougod_get_ten");
    // Must be an ASSERT: with no request received, front() below would read from an empty list.
    ASSERT_EQ(game.server().count(M_Searchgod::searchGod), 1U);
    EXPECT_EQ(game.server().received(M_Searchgod::searchGod).front().searchTimes, 10);
    EXPECT_TRUE(game.isShown("sys_sougod_one/btnGo"));
}

}  // namespace
}  // namespace cloudstep
