#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "pb/errors/homeland.h"
#include "pb/errors/number.h"
#include "pb/explore.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/number.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TanSuoModel& tansuo() {
    return model<TanSuoModel>();
}

void openBoard(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/btnTanSuo");
    game.wait(1.5);
    game.tap("sys_xuanjing/btnTanSuo");
    game.waitFor("sys_tansuo/btnTanSuo");
}

// Waits until the board takes throws again.
void waitForWalk(Game& game) {
    ASSERT_TRUE(game.waitUntil([&game] { return game.canTap("sys_tansuo/btnShouHuo"); }, 20));
}

std::int64_t step() {
    return variables().getUserVar("tansuoStep").asInt(3);
}

TEST(ExploreJourney, AThrowWalksTheDieStepsMarksTheEventAndOpensItsPageWhereTheMerchantSellsOut) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    game.expectText("sys_tansuo/txtNum", "10/10");
    EXPECT_FALSE(game.isShown("sys_tansuo/txtTime")) << "no countdown at the maximum";
    const std::int64_t before = step();
    game.tap("sys_tansuo/btnTanSuo");
    game.waitFor("sys_tansuo/imageEvent", 20);
    game.waitFor("sys_tansuo_incident/vwPage", 20);
    game.wait(0.1);
    const std::int64_t walked = step() - before;
    EXPECT_GE(walked, 2);
    EXPECT_LE(walked, 6);
    ExploreEvent met = tansuo().getEventLst().front();
    for (const ExploreEvent& one : tansuo().getEventLst()) {
        if (*one.eventId > *met.eventId) met = one;
    }
    EXPECT_EQ(*met.eventType, 2) << "the first throw meets the merchant";
    EXPECT_EQ(tansuo().getChooseEventId(), *met.eventId) << "its page is the chosen one";
    EXPECT_FALSE(tansuo().getRedMap(*met.eventId));
    EXPECT_TRUE(tansuo().isEnteredLuyu());

    game.tap(fmt::format("sys_tansuo_incident/page{}/pnlItem@朱果种子/btnBuy", *met.eventId));
    game.tap("pop_common_good_buy/btnSure");
    game.waitFor("pop_tips_goods");
    tapAway(game, "pop_tips_goods");
    game.expectText(fmt::format("sys_tansuo_incident/page{}/pnlItem@朱果种子/btnBuy", *met.eventId), "已 售 完");
    game.tap(fmt::format("sys_tansuo_incident/page{}/btnBack", *met.eventId));
    game.waitFor("sys_tansuo/btnTanSuo");
    game.expectText("sys_tansuo/txtNum", "9/10");
    EXPECT_TRUE(game.isShown("sys_tansuo/txtTime")) << "an attempt is being restored";
}

TEST(ExploreJourney, ADoubleTapThrowsOnceAndTapsDuringTheWalkAreIgnored) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    const Vec2 die = game.waitFor("sys_tansuo/btnTanSuo").getWorldBox().center();
    const Vec2 gains = game.waitFor("sys_tansuo/btnShouHuo").getWorldBox().center();
    game.tapAt(die, 2);
    game.wait(0.3);
    game.tapAt(die);
    game.waitFor("sys_tansuo_incident/vwPage", 20);
    EXPECT_EQ(game.server().received(M_Explore::startExplore).size(), 1U);
    game.tap("sys_tansuo_incident/btnBack");
    // The next throw finds goods: its walk takes no taps, and the gains button pulses at its end.
    game.tap("sys_tansuo/btnTanSuo");
    game.wait(0.6);
    game.tapAt(die);
    game.tapAt(gains);
    waitForWalk(game);
    EXPECT_FALSE(game.isShown("pop_tansuo_award_day"));
    EXPECT_EQ(game.server().received(M_Explore::startExplore).size(), 2U);
    EXPECT_TRUE(game.isShown("sys_tansuo/imageTextFather")) << "the thief bubble over the walker";
    game.expectText("sys_tansuo/txtFound", "上仙,有山贼闯入玄境啦！");
}

TEST(ExploreJourney, AStalledThrowStillWalksAndFreesTheBoardAndARefusedOneSaysWhy) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    game.server().delay(M_Explore::startExplore, 30);
    game.tap("sys_tansuo/btnTanSuo");
    waitForWalk(game);
    EXPECT_FALSE(game.isShown("sys_tansuo_incident")) << "nothing came back to show";
    game.server().forgetMishaps();
    game.wait(30);
    game.server().refuse(M_Explore::startExplore, NumberError::noFreeNumber);
    game.tap("sys_tansuo/btnTanSuo");
    game.expectToast("次数不足");
    waitForWalk(game);
    EXPECT_FALSE(game.isShown("sys_tansuo_incident"));
}

TEST(ExploreJourney, WithoutAttemptsTheThrowOffersTokensWhichAreBoughtAndUsed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.server().run([&player] { standin::useTries(player, NumberType::NUM_XJ_TS, 10); });
    openBoard(game);
    game.expectText("sys_tansuo/txtNum", "0/10");
    game.tap("sys_tansuo/btnTanSuo");
    game.waitFor("pop_tansuo_buy/btnBuy");
    EXPECT_TRUE(game.server().received(M_Explore::startExplore).empty());
    game.expectText("pop_tansuo_buy/txtCiShu", "还可以购买10次");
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
