/*
 * Plays the homeland stall from both sides: the owner lists goods and hears of sales, and a
 * visitor buys from a friend's slots and sells into the friend's orders. The helpers walk to the
 * stall's page, and stallAt names the widgets on it for the tests to read. What the screen says is
 * checked against the bag model and against the number of requests that the standin server has
 * counted, which shows that repeated taps send one request. The standin's stock and replies are
 * also changed behind the client's back, to see how the page takes a refusal or odd data.
 */
#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/errors/homelandtrade.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/exchange.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr std::string_view kStall = "sys_exchange_main/unit_exchange";

// Builds a widget's full path from its place on the stall's page: "listLog" gives
// "sys_exchange_main/unit_exchange/listLog".
std::string stallAt(std::string_view widget) {
    return fmt::format("{}/{}", kStall, widget);
}

void skipStory(Game& game) {
    game.waitFor("pop_story_view/btnSkipStory");
    game.tap("pop_story_view/btnSkipStory");
    // Waiting for the story to go matters where two follow each other: the next call would
    // otherwise find the first one's skip button still there.
    game.waitForGone("pop_story_view");
}

// The window opens on another page at home, so the second tab has to be tapped to reach the stall.
// Stories and the offline report may still be lying over it on return; the caller clears them.
void openHomeStall(Game& game) {
    enterHomeland(game);
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor("sys_exchange_main/unit_paoshang/btnLog");
    game.tap("sys_exchange_main/nodeTopBar/imgBtn2");
    game.waitFor(stallAt("listLog"));
}

// On a friend's homeland the same button leads straight to the stall, so no tab is tapped here.
void openFriendsStall(Game& game) {
    visitFriendsHomeland(game, "太虚子");
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor(stallAt("pnlSellCell1/pnlGoods"));
}

TEST(ExchangeJourney, TheReportCountsEverySaleAnEmptySlotIsFilledWithTaxShownAndAPushAddsALine) {
    Game game;
    game.enter("veteran");
    openHomeStall(game);
    // The first report comes between two stories, and sums all four goods sold, not the three it shows.
    skipStory(game);
    game.waitFor("pop_offline_report");
    game.expectText("pop_offline_report/lblObtainNum", "154");
    game.expectText("pop_offline_report/lblTaxNum", "8");
    game.tapOutside();
    skipStory(game);
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell1"), "灵谷"));
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell1"), "19:5"));
    EXPECT_TRUE(game.isShown(stallAt("pnlSellCell2/pnlAdd")));
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell3"), "角色55级解锁"));

    game.tap(stallAt("pnlSellCell2"));
    game.waitFor("sys_exchange_main/unit_goods_select/btnType4");
    game.tap("sys_exchange_main/unit_goods_select/btnType4");
    game.tap("sys_exchange_main/unit_goods_select/pnlItem1@紫芝/pnlTap");
    game.waitFor("pop_exchange_shelf/btnAdd10");
    // At most what is held, and ten a listing: +10 stops there, -10 at one.
    const Amount held = model<BagModel>().getGoodsCountById(GoodsId(132003));
    game.tap("pop_exchange_shelf/btnAdd10");
    // With 14 held this reads 10, with 6 held it reads 6. The steps below need at least three
    // held.
    game.expectText("pop_exchange_shelf/lblNum", numberText(std::min<Amount>(held, 10)));
    game.tap("pop_exchange_shelf/btnMinus10");
    game.expectText("pop_exchange_shelf/lblNum", "1");
    game.tap("pop_exchange_shelf/btnAdd", 2);
    game.expectText("pop_exchange_shelf/lblNum", "3");
    game.tap("pop_exchange_shelf/btnDefinite");
    game.waitFor("pop_exchange_tip/btnDefinite");
    EXPECT_TRUE(game.shows("pop_exchange_tip", "出售上架提示"));
    EXPECT_TRUE(game.shows("pop_exchange_tip", "90,商品税"));
    // Cancelling keeps the amount.
    game.tap("pop_exchange_tip/btnCancel");
    game.waitForGone("pop_exchange_tip");
    // The amount is read again after the cancel, since the second confirmation goes on from the
    // same shelf window without setting it anew.
    game.expectText("pop_exchange_shelf/lblNum", "3");
    game.tap("pop_exchange_shelf/btnDefinite");
    game.tap("pop_exchange_tip/btnDefinite", 2);
    game.waitForGone("pop_exchange_shelf");
    // One request in all also shows that the cancelled confirmation sent none.
    EXPECT_EQ(game.server().count(M_HomelandTrade::putaway), 1u) << "a double tap lists once";
    game.waitFor(stallAt("pnlSellCell2/pnlGoods"));
    EXPECT_FALSE(game.isShown("sys_exchange_main/unit_goods_select"));
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell2"), "紫芝"));

    // Sells two pieces out of the first slot, which holds the grain that the new log line names.
    game.serve([&game] { standin::strangerTrades(game.server().player("veteran"), true, 1, 2); });
    game.expectText(stallAt("listLog"), "出售的2个灵谷被");
}

TEST(ExchangeJourney, AVisitorBuysFromASlotAndSellsIntoAnOrderWithTheTaxTaken) {
    Game game;
    game.enter("veteran");
    openFriendsStall(game);
    // The opening is the viewer's own, on a friend's stall too.
    EXPECT_TRUE(game.shows(stallAt("pnlBuyingCell3/pnlUnlock"), "角色60级解锁"));
    // The third slot is sold out, so the tap ends in a toast and opens no purchase window.
    game.tap(stallAt("pnlSellCell3/pnlGoods"));
    game.expectToast("该商品已全部售罄");

    game.tap(stallAt("pnlSellCell1/pnlGoods"));
    game.waitFor("pop_exchange_goods/btnAdd");
    EXPECT_TRUE(game.shows("pop_exchange_goods", "太虚子的商店"));
    game.expectText("pop_exchange_goods/txtTitle", "购买商品");
    // A buyer pays no tax, so the panel stays hidden here; it is when selling into an order that
    // the tax is shown.
    EXPECT_FALSE(game.isShown("pop_exchange_goods/pnlTaxPrice"));
    game.tap("pop_exchange_goods/btnAdd");
    // One tap on the plus makes it two pieces, at 12 each.
    game.expectText("pop_exchange_goods/lblTotal", "24");
    game.tap("pop_exchange_goods/btnDefinite");
    game.tap("pop_exchange_tip/btnDefinite", 2);
    game.waitFor("pop_tips_goods");
    EXPECT_EQ(game.server().count(M_HomelandTrade::buyGoods), 1u);
    dismissRewards(game, "pop_tips_goods");
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell1"), "4"));

    // Ten wanted, twelve held: +10 gives ten; the seller gets 50 less a tax of 3.
    game.tap(stallAt("pnlBuyingCell1/pnlGoods"));
    game.waitFor("pop_exchange_goods/btnAdd10");
    game.tap("pop_exchange_goods/btnAdd10");
    game.expectText("pop_exchange_goods/lblNum", "10");
    game.expectText("pop_exchange_goods/lblTax", "3");
    game.tap("pop_exchange_goods/btnDefinite");
    EXPECT_TRUE(game.shows("pop_exchange_tip", "总获得"));
    game.tap("pop_exchange_tip/btnDefinite");
    game.waitFor("pop_tips_goods");
    EXPECT_TRUE(game.shows("pop_tips_goods", "47"));
    dismissRewards(game, "pop_tips_goods");
    // All ten pieces wanted were delivered, so the order is marked as full.
    EXPECT_TRUE(game.isShown(stallAt("pnlBuyingCell1/imgBuyFull")));
}

TEST(ExchangeJourney, ASlotSoldOutMeanwhileIsRefusedAndRedrawnAndAHostileStallShowsSafely) {
    Game game;
    game.enter("veteran");
    openFriendsStall(game);
    game.tap(stallAt("pnlSellCell2/pnlGoods"));
    game.waitFor("pop_exchange_goods/btnDefinite");
    // The stock is emptied on the server alone, after the purchase window has opened. The client
    // still offers the goods, so the refusal has to come from the server's reply.
    game.serve([] {
        const std::int64_t taixu = 900001;
        // The true picks the selling side and the 2 its second slot, counted from one as in
        // pnlSellCell2.
        standin::stallSlotOf(standin::kHomeServerId, taixu, true, 2)->count = 0;
    });
    game.tap("pop_exchange_goods/btnDefinite");
    game.tap("pop_exchange_tip/btnDefinite");
    game.expectToast("商品已售罄");
    // The slot is redrawn as sold out with the stall still open; no reopening is needed.
    game.waitFor(stallAt("pnlSellCell2/imgSoldOut"));
    EXPECT_FALSE(game.isShown("pop_tips_goods"));

    // A stalled server takes the purchase once, whatever the taps.
    game.tap(stallAt("pnlSellCell1/pnlGoods"));
    game.waitFor("pop_exchange_goods/btnDefinite");
    game.tap("pop_exchange_goods/btnDefinite");
    // The server falls silent before the confirmation, so both taps land while no reply can have
    // come.
    game.server().setSilent(true);
    game.tap("pop_exchange_tip/btnDefinite", 2);
    game.wait(2);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods");
    // The count runs from the start of the test: the refused purchase from the second slot is one,
    // this purchase the other.
    EXPECT_EQ(game.server().count(M_HomelandTrade::buyGoods), 2u);
    dismissRewards(game, "pop_tips_goods");

    // From here a request for a stall gets this made-up reply: a slot numbered 7, a first slot
    // with goods 888888, a nickname written as image markup, and a second log line without
    // nickname or price.
    game.serve([] {
        standin::on(M_HomelandTrade::getTradeInfo, [](standin::Player&, RoleId) {
            return M_HomelandTrade::TradeInfo{
                .sellList = std::vector<M_HomelandTrade::Slot>{{.index = 7, .goodsId = GoodsId(132001), .count = 3},
                                                               {.index = 1, .goodsId = GoodsId(888888), .count = 3}},
                .tradeLog =
                    std::vector<M_HomelandTrade::TradeLog>{{.type = 2,
                                                            .goodsId = GoodsId(132001),
                                                            .count = 1,
                                                            .resId = GoodsId(100045),
                                                            .resCount = 5,
                                                            .nickname = "<img path='../x.png'/>",
                                                            .quality = 9},
                                                           {.type = 2, .goodsId = GoodsId(777777), .count = 1}}};
        });
    });
    // The stall on screen came from the earlier reply, so the window is closed and opened again to
    // ask for the new one.
    game.tap("sys_exchange_main/btnClose");
    game.waitForGone("sys_exchange_main");
    game.tap("sys_xuanjing/btnShiEr");
    // The first slot is drawn as if nothing were on its shelf, and the nickname below appears
    // letter by letter as text, not as an image.
    game.waitFor(stallAt("pnlSellCell1/imgNotShelf"));
    game.expectText(stallAt("listLog"), "<img path='../x.png'/>");
}

}  // namespace
}  // namespace cloudstep
