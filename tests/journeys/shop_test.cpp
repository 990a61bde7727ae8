#include <gtest/gtest.h>

#include "game/base/windows/shop_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/xiahun/xiahun_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "net/session.h"
#include "pb/errors/roleshop.h"
#include "pb/errors/shop.h"
#include "pb/errors/system.h"
#include "platform/fault.h"
#include "standin/features/bag.h"
#include "standin/features/number.h"
#include "standin/server.h"
#include "support/game/rewards.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr GoodsId kStaminaPill{112001};

// Reads the client's bag, so it is up to date once the server's replies have arrived. Currencies
// are counted here like any goods.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Leaves the role that many, taking or giving what differs.
void keepOnly(Game& game, standin::Player& player, const GoodsAmount& goods) {
    game.serve([&] {
        // Measured on the server's count, not the client's. With 500 held and 100 wanted the
        // surplus is 400 and is spent; with 10 held and 100 wanted it is -90 and 90 are granted.
        const Amount surplus = standin::countOf(player, goods.goodsId) - goods.amount;
        if (surplus >= 0) return standin::spend(player, {{goods.goodsId, surplus}});
        standin::grant(player, {{goods.goodsId, -surplus}});
    });
}

// Starts from the main screen's bottom bar, so no window may cover it. The tab is the button's
// name inside the hall.
void openHall(Game& game, const std::string& tab) {
    game.tap("win_botton/btnJishi");
    game.tap("sys_shop_hall/" + tab);
}

TEST(ShopJourney, ACountTypedInKeepsToWhatTheStepsAllow) {
    Game game;
    game.enter("veteran");
    openHall(game, "btn3");
    game.tap("sys_shop_hall/pnlTiao@体力丹/btnBuy");
    // The cases run in order on one popup and lean on each other: "0" and an empty text keep the 5
    // typed before them. Five cost 3 x 20 + 2 x 40 = 140, and 999999 is cut to the 35 the day
    // allows.
    const struct {
        const char* typed;
        const char* count;
        const char* cost;
    } cases[] = {{"5", "5", "140"}, {"0", "5", "140"}, {"", "5", "140"}, {"999999", "35", "2500"}, {"1", "1", "20"}};
    for (const auto& [typed, count, cost] : cases) {
        game.type("pop_good_buy/lblChooseNumber", typed);
        EXPECT_EQ(game.textOf("pop_good_buy/lblChooseNumber"), count) << typed;
        EXPECT_EQ(game.textOf("pop_good_buy/lblGoldIngotNumber"), cost) << typed;
    }
    game.tap("pop_good_buy/btn3");
    // One step up from the 1 typed last, so the buttons go on from the typed count.
    EXPECT_EQ(game.textOf("pop_good_buy/lblChooseNumber"), "2");
}

TEST(ShopJourney, BuysInTheMallAcrossAPriceTier) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const Amount yuanbao = held(ResType::YUANBAO);
    const Amount pills = held(kStaminaPill);
    openHall(game, "btn3");
    const std::string row = "sys_shop_hall/pnlTiao@体力丹";
    game.expectText(row, "2.5折");
    game.expectText(row, "今日可购买35次");

    game.tap(row + "/btnBuy");
    // The popup starts at 1, so four steps make 5 and cross from the price of 20 into that of 40
    // after the third.
    for (int step = 0; step < 4; ++step) game.tap("pop_good_buy/btn3");
    game.expectText("pop_good_buy/lblGoldIngotNumber", "140");
    game.tap("pop_good_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(held(ResType::YUANBAO), yuanbao - 3 * 20 - 2 * 40);
    EXPECT_EQ(held(kStaminaPill), pills + 5);
    EXPECT_EQ(game.server().received(M_Mall::buyGoods).at(0).source, 5);
    // Five bought have used up the three at 20, so the next costs 40, and 35 - 5 = 30 are left for
    // the day.
    game.expectText(row + "/txtConsumNum", "40");
    game.expectText(row, "今日可购买30次");

    keepOnly(game, player, {ResType::YUANBAO, 100});
    game.tap("sys_shop_hall/pnlTiao@大钱袋/btnBuy");
    // Jumps to the most that can be bought: at 30 apiece, 100 yuanbao pay for three and leave 10
    // over.
    game.tap("pop_good_buy/btn4");
    EXPECT_EQ(game.textOf("pop_good_buy/lblChooseNumber"), "3");
    EXPECT_EQ(game.textOf("pop_good_buy/lblGoldIngotNumber"), "90");
    // The purse shrinks while the popup is open, so confirming has to check what is held now and
    // not what was held when the count was chosen.
    keepOnly(game, player, {ResType::YUANBAO, 10});
    game.tap("pop_good_buy/btnSure");
    game.expectText("pop_two_btn", "充值");
    game.tap("pop_two_btn/@再想想");
    game.tap("pop_good_buy/btnCance");

    // With 10 held and the next pill at 40 not even one can be paid for, so the row answers with
    // the shortage instead of the purchase popup. The mall has still received just the first
    // purchase.
    game.tap(row + "/btnBuy");
    game.expectText("pop_noenough_tips", "上仙，当前元宝不足！是否前往充值？");
    EXPECT_EQ(game.server().count(M_Mall::buyGoods), 1u);
}

TEST(ShopJourney, TheJadeMallHasWeeklyLimitsAndADotUntilItIsVisited) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const int dot = redDots().idOf(sys_shop_hall, "btn4");
    // The dot must be lit before the visit, or finding it dark afterwards would prove nothing.
    EXPECT_TRUE(game.waitUntil([&] { return redDots().isLit(dot); }));
    openHall(game, "btn4");
    EXPECT_FALSE(redDots().isLit(dot));
    // Visiting one tab puts out its own dot and leaves that of the soul shop lit.
    EXPECT_TRUE(redDots().isLit(redDots().idOf(sys_shop_hall, "btn2")));

    const std::string row = "sys_shop_hall/pnlTiao@传世金仙魂魄任选";
    game.expectText(row, "本周可购买3次");
    game.tap(row + "/btnBuy");
    // The jump to the most stops at the week's three, which cost 1800 together and use up the
    // limit.
    game.tap("pop_good_buy/btn4");
    game.expectText("pop_good_buy/lblGoldIngotNumber", "1800");
    game.tap("pop_good_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    game.expectText(row, "已达每周购买上限");
    EXPECT_TRUE(dynamic_cast<Widget&>(game.waitFor(row + "/btnBuy")).isGray());
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor("sys_shop_hall/pnlTiao@星陨砂/btnBuy")).isGray());
    // The gray button still takes the press and explains itself with a toast; the purchase popup
    // must stay closed.
    game.tap(row + "/btnBuy");
    game.expectToast("已达到本周购买上限");
    EXPECT_FALSE(game.isShown("pop_good_buy"));

    keepOnly(game, player, {ResType::GUYU, 0});
    game.tap("sys_shop_hall/pnlTiao@星陨砂/btnBuy");
    game.expectText("pop_noenough_tips", "贝玉不足");
}

TEST(ShopJourney, TheJadeLimitHoldsThroughEveryMallType) {
    Game game;
    game.enter("veteran");
    constexpr GoodsId kStarSand{101012};  // Row 2 of the jade mall: ten a purchase, five purchases a day.
    const Amount before = held(kStarSand);
    Owner owner;
    std::vector<ErrorCode> answers;
    // Type 2 opens and closes the list. The first request uses three of the five purchases, the
    // types between are refused as bad arguments, and the last would make 3 + 3 = 6, so it is
    // refused whole rather than cut to the two left.
    for (const int type : {2, 3, 4, 5, 0, -1, 2}) {
        // Sent on the session itself, past the shop's controller, so that types the client would
        // not send still reach the server.
        session().request(M_Mall::buyGoods, {.mallType = static_cast<MallType>(type), .id = 2, .times = 3},
                          owner.guard([&answers] { answers.push_back(0); }),
                          owner.guard([&answers](ErrorCode code) { answers.push_back(code); }));
        // Awaited in each round, so the answers stand in the order of the requests.
        game.awaitReplies();
    }
    const ErrorCode unknown = SystemError::argument;
    EXPECT_EQ(answers,
              (std::vector<ErrorCode>{0, unknown, unknown, unknown, unknown, unknown, ShopError::todayCantBuy}));
    game.serve([] {});
    // Three purchases of ten from the one request accepted; the refused ones gave nothing.
    EXPECT_EQ(held(kStarSand), before + 30);

    // Nor does the client send a type that its tables do not know.
    EXPECT_THROW(ctrl<ShopCtrl>().buyGoodsMail({.mallType = static_cast<MallType>(3), .id = 2, .times = 1}), Fault);
    // The seven are those of the loop: the controller throws before anything is sent.
    EXPECT_EQ(game.server().count(M_Mall::buyGoods), 7u);
}

TEST(ShopJourney, RefreshesTheSoulShopAndBuysAtTheDiscountedPrice) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openHall(game, "btn2");
    game.expectText("sys_shop_hall/txtRefreshNum", "10/10");
    game.tap("sys_shop_hall/btnRefresh");
    game.expectText("sys_shop_hall/txtRefreshNum", "9/10");
    // The last digit is left out because the countdown is already running when the text is read.
    game.expectText("sys_shop_hall/txtRefreshTime", "(1:59:5");

    // The price shown is paid, but the full one must be held.
    const SellEntry featured = model<XiahunModel>().getSellList().at(0);
    const Amount full = XiahunModel::getConsum(featured.goodsId, 2)->amount * featured.count;
    // The same as the shop's own rounding up as long as the full price is a multiple of five, when
    // nothing is left over.
    const Amount price = full * 80 / 100;
    const Amount before = held(featured.goodsId);
    // One short of the full price, though more than the discounted one: the exchange must be
    // refused.
    keepOnly(game, player, {ResType::XIAHUN, full - 1});
    game.expectText("sys_shop_hall/pnlItemFirst/txtConsum1", std::to_string(price));
    game.tap("sys_shop_hall/pnlItemFirst/btnExchange");
    game.expectToast("魂玉数量不足");
    game.tap("pop_item_approach/btnClose");
    game.waitForGone("pop_item_approach");
    // Exactly the full price is enough, and a fifth of it is left after the purchase, as the
    // discounted price is what is taken.
    keepOnly(game, player, {ResType::XIAHUN, full});
    game.tap("sys_shop_hall/pnlItemFirst/btnExchange");
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(held(featured.goodsId), before + featured.count);
    EXPECT_EQ(held(ResType::XIAHUN), full - price);
    EXPECT_TRUE(game.isShown("sys_shop_hall/pnlItemFirst/imgState2"));

    game.tap("sys_shop_hall/pnlItem#6/btnExchange");
    game.tap("pop_xia_tips/btnSure");
    dismissRewards(game, "pop_tips_goods_list");
    // The first entry has a cell of its own, so cell 6 of the list is entry 7.
    EXPECT_EQ(game.server().received(M_RefreshShop::buyGoods), (std::vector<std::int64_t>{1, 7}));
    game.tap("sys_shop_hall/pnlItem#1/btnExchange");
    game.expectToast("魂玉数量不足");
    game.waitFor("pop_item_approach");
}

// Three at 10 yuanbao less half show 15, yet 20 held do not buy them: what must be held is the full 30.
TEST(ShopJourney, ASoulShopEntryShowsItsDiscountedPriceAndAsksTheFullOneToBeHeld) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openHall(game, "btn2");
    // Lets the server's own list arrive first; coming later, it would replace the one set by hand
    // below.
    game.awaitReplies();
    M_RefreshShop::SellList list;
    list.sellList.push_back({.goodsId = GoodsId(109003), .count = 3, .sellType = 1, .canBuyCount = 1, .discount = 50});
    model<XiahunModel>().setGoodList(list);
    const std::string entry = "sys_shop_hall/pnlItem#1/";
    // Finds the label anew on every call, so it reads the row as it is drawn after the purse has
    // changed.
    const auto priceColor = [&] { return dynamic_cast<Text&>(game.waitFor(entry + "txtConsum1")).getTextColor(); };
    // Both amounts cover the 15 shown and miss the 30 needed, 29 by a single yuanbao. The price
    // turns red and the press leads to the recharge question.
    for (const Amount yuanbao : {20, 29}) {
        keepOnly(game, player, {ResType::YUANBAO, yuanbao});
        game.expectText(entry + "txtConsum1", "15");
        EXPECT_EQ(priceColor(), Color::hex(0xd63242)) << yuanbao;
        game.tap(entry + "btnExchange");
        game.expectText("pop_two_btn", "上仙，当前元宝不足，是否进行充值");
        EXPECT_FALSE(game.isShown("pop_xia_tips")) << yuanbao;
        game.tap("pop_two_btn/@再想想");
        game.waitForGone("pop_two_btn");
    }
    // The boundary itself: 30 clears the warning colour and opens the confirmation, which again
    // shows 15.
    keepOnly(game, player, {ResType::YUANBAO, 30});
    game.expectText(entry + "txtConsum1", "15");
    EXPECT_EQ(priceColor(), Color::hex(0x423730));
    game.tap(entry + "btnExchange");
    game.expectText("pop_xia_tips/lblOwnNumber", "15");
    EXPECT_FALSE(game.isShown("pop_two_btn"));
    // The confirmation is opened but not pressed, so nothing may have been bought.
    EXPECT_EQ(game.server().count(M_RefreshShop::buyGoods), 0u);
}

TEST(ShopJourney, TheSoulShopFirstShowsTheListAskedForAsTheHallOpened) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnJishi");
    // The list asked for as the hall opened must be in before the refusal is set, or the refusal
    // could fall on that request instead.
    game.awaitReplies();
    game.server().refuse(M_RefreshShop::getSellGoodsList, RoleShopError::cantBuy);
    game.tap("sys_shop_hall/btn2");
    // One is added for the first entry, which is drawn in pnlItemFirst and not among these cells.
    EXPECT_EQ(game.findAll("sys_shop_hall/pnlItem").size() + 1, model<XiahunModel>().getSellList().size());
    EXPECT_TRUE(game.isShown("sys_shop_hall/pnlItemFirst/btnExchange"));
}

TEST(ShopJourney, RemindersHoldBackARefreshAndAreKept) {
    Game game;
    game.enter("veteran");
    openHall(game, "btn2");
    // Puts a list of one entry straight into the client's model; the server is not asked and keeps
    // its own.
    const auto offer = [](std::int64_t goodsId) {
        M_RefreshShop::SellList list;
        list.sellList.push_back({.goodsId = GoodsId(goodsId), .count = 1, .sellType = 2, .canBuyCount = 1});
        model<XiahunModel>().setGoodList(list);
    };
    using Kind = RefreshWarning::Kind;
    offer(450013);  // The soul of a disciple in the lineup.
    // A single entry without a discount is drawn as an ordinary cell, and the featured place stays
    // hidden.
    EXPECT_FALSE(game.isShown("sys_shop_hall/pnlItemFirst"));
    EXPECT_EQ(game.findAll("sys_shop_hall/pnlItem").size(), 1u);
    // The same list gives two answers: none for true, a guarded entry for false. After the
    // reminders are changed in the popup below, true warns as well.
    EXPECT_EQ(model<XiahunModel>().getRefreshWarning(true).kind, Kind::none);
    EXPECT_EQ(model<XiahunModel>().getRefreshWarning(false).kind, Kind::guardedEntry);

    game.tap("sys_shop_hall/btnRemind");
    game.tap("pop_xiahun_once/btnOpenOnce");
    game.tap("pop_xiahun_once/pnlTiao@姬扶摇魂魄/btnClose");
    game.tap("pop_xiahun_once/btnLeave");
    EXPECT_EQ(model<XiahunModel>().getRefreshWarning(true).kind, Kind::guardedEntry);
    // Another soul than before, and its name has to appear in the question.
    offer(450001);
    game.tap("sys_shop_hall/btnRefresh");
    game.expectText("pop_two_btn", "万魂殿内有裴无咎魂魄，确定刷新吗？");
    // The refresh waits for the answer: no request while the question stands, one after it is
    // confirmed.
    EXPECT_EQ(game.server().count(M_RefreshShop::refresh), 0u);
    game.tap("pop_two_btn/@确  定");
    EXPECT_EQ(game.server().count(M_RefreshShop::refresh), 1u);

    // Copied before the restart and compared as a whole afterwards, including the false openType
    // at 3, so a setting that fell back to its default would show.
    const RemindSettings settings = model<XiahunModel>().getOpenData();
    EXPECT_FALSE(settings.at(3).openType);
    game.restart();
    game.enter("veteran");
    EXPECT_EQ(model<XiahunModel>().getOpenData(), settings);
}

TEST(ShopJourney, ANewRoleFindsTheSoulHallClosedAndBuysByGoodsId) {
    Game game;
    standin::Player& player = game.enter("novice");
    // Opened directly, without the main screen's button that the other journeys use.
    viewMgr().showUI(sys_shop_hall, {.index = HallTab::mall});
    EXPECT_FALSE(game.isShown("sys_shop_hall/btn4"));
    game.tap("sys_shop_hall/btn2");
    game.expectToast("10级开启万魂殿");
    EXPECT_FALSE(game.shows("sys_shop_hall", "搜神令"));

    // Enough yuanbao that the day's limit, not the purse, stops the count below.
    game.serve([&] { standin::grant(player, {{ResType::YUANBAO, 5000}}); });
    // Given just the goods id, so the popup has to find the mall's offer for it by itself.
    viewMgr().showUI(pop_good_buy, {.goodsId = kStaminaPill});
    game.wait(0.5);
    // Holding the button keeps counting up, and it stops at ten, the most this role may buy in a
    // day; the veteran's limit for the same pill is 35.
    game.hold("pop_good_buy/btn3", 2);
    EXPECT_EQ(game.textOf("pop_good_buy/lblChooseNumber"), "10");
    game.tap("pop_good_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(model<ShopModel>().isCanBuyShop(kStaminaPill), (MallAnswer{false, 80, 0}));
    viewMgr().showUI(pop_good_buy, {.goodsId = kStaminaPill});
    game.wait(0.5);
    // With nothing left for the day the popup still opens, and the refusal comes when the purchase
    // is confirmed.
    game.tap("pop_good_buy/btnSure");
    game.expectToast("已达到今日购买上限");
}

TEST(RoleShop, APurchaseLowersWhatIsLeftAndSoldOutGoesLast) {
    Game game;
    game.enter("veteran");
    Owner listener;
    int announced = 0;
    // Subscribed before the first request, so the three announcements are the list and the two
    // purchases.
    model<ShopModel>().EVENT_UPDATE_LUNJIAN.subscribe(listener.guard([&] { ++announced; }));
    ctrl<ShopCtrl>().reqShopGoods(ShopTyped::LUNJIAN);
    // Three bought leave two, so five were on offer. The purchase below gives no count and uses up
    // its entry.
    ctrl<ShopCtrl>().buyGoods(100001, ShopTyped::LUNJIAN, 3);
    ctrl<ShopCtrl>().buyGoods(100003, ShopTyped::LUNJIAN);
    game.awaitReplies();
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(model<ShopModel>().getShopInfoData(ShopTyped::LUNJIAN, 100001)->leftCount, 2);
    std::vector<std::int64_t> order;
    for (const auto& entry : model<ShopModel>().getShopInfosByType(ShopTyped::LUNJIAN)) order.push_back(entry.id);
    // An entry with something left keeps its place, as 100001 does with two, while the sold out
    // 100003 drops to the end.
    EXPECT_EQ(order, (std::vector<std::int64_t>{100001, 100002, 100005, 100004, 100003}));
}

TEST(MallOffer, StopsAtWhatTheMoneyAndTheLimitAllow) {
    Services services;
    MallRow tiered;
    tiered.consume = {ResType::YUANBAO, 30};
    // The first five of the day cost 10 apiece, the sixth to the tenth 20, and later ones the
    // row's own 30.
    tiered.discount = {{5, 10}, {10, 20}};
    MallRow limited = tiered;
    limited.buyCount = 6;
    MallRow plain;
    plain.consume = {ResType::YUANBAO, 30};
    MallRow plainLimited = plain;
    plainLimited.buyCount = 10;
    // An offer holds the row, the mall, how many were bought already and the price of the next
    // one. With 3 bought, six cost 2 x 10 + 4 x 20 = 100; with 90 in hand it stops at five for 80.
    // With 9 bought, three cost 20 + 2 x 30 = 80. The pick does not fall below one, even when the
    // wish is negative, the money too little or the limit used up. The jade mall passes over the
    // tiers: two cost 60.
    const struct {
        MallOffer offer;
        Amount wanted, money, count, cost;
    } cases[] = {
        {{tiered, MallType::mall, 3, 10}, 6, 100, 6, 100},      {{tiered, MallType::mall, 3, 10}, 6, 90, 5, 80},
        {{tiered, MallType::mall, 9, 20}, 5, 100, 3, 80},       {{tiered, MallType::mall, 3, 10}, -9, 100, 1, 10},
        {{tiered, MallType::mall, 3, 10}, 2, 5, 1, 10},         {{limited, MallType::mall, 3, 10}, 11, 999, 3, 40},
        {{limited, MallType::mall, 6, 20}, 2, 999, 1, 20},      {{limited, MallType::jade, 0, 30}, 2, 999, 2, 60},
        {{plain, MallType::mall, 0, 30}, 5, 100, 3, 90},        {{plain, MallType::mall, 0, 30}, 5, 20, 1, 30},
        {{plainLimited, MallType::mall, 0, 30}, 5, 100, 3, 90},
    };
    for (const auto& each : cases) {
        const BuyChoice choice = each.offer.pick(each.wanted, each.money);
        // The index of the case is printed on failure, as the rows have no names.
        EXPECT_EQ(std::pair(choice.buyNum, choice.price), std::pair(each.count, each.cost)) << &each - cases;
    }
}

TEST(SoulShopPrice, RoundsADiscountUp) {
    Services services;
    // At 3 yuanbao apiece three make 9, and half of that is 4.5, which becomes 5.
    const SellEntry entry{.goodsId = GoodsId(101005), .count = 3, .sellType = 1, .discount = 50};
    EXPECT_EQ(XiahunModel::priceOf(entry), (GoodsAmount{ResType::YUANBAO, 5}));
}

}  // namespace
}  // namespace cloudstep
