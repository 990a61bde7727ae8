/*
 * Plays the alliance auction from the player's screen against a test server, first with one client
 * and then with a second one, the peer, that bids through its controller. The helpers at the top
 * find a lot's cell by the name of its goods and read balances, so that a test can follow a bid
 * from the tap to the yuanbao taken and given back. Requests, pushes and countdowns run on their
 * own time, so a test waits for a text, a popup or an idle session before it reads a number. Later
 * tests also move the clock to carry lots from one sale to the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/auction.h"
#include "pb/errors/auction.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/guild_auction.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/two_clients.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Reads the model of the client it runs in: called plainly it gives the player's balance, called
// inside onPeer the peer's.
Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

// A lot may stand in either column, so both are tried. The part after @ picks the cell by the name
// of its goods.
bool showsLot(Game& game, std::string_view goods) {
    return game.isShown(fmt::format("sys_auction/pnlCell1@{}", goods)) ||
           game.isShown(fmt::format("sys_auction/pnlCell2@{}", goods));
}

// A lot's cell, in either column of its row.
std::string lot(Game& game, std::string_view goods, std::string_view part = {}) {
    // The list may still be on its way. The result is not checked here: for a lot that does not
    // come, the path names column 2 and it is the caller's own lookup that finds nothing.
    game.waitUntil([&] { return showsLot(game, goods); }, 2);
    // Rows further down are out of view at first, and the path returned is often tapped at once.
    game.scrollUntilShown("sys_auction/pnlList", fmt::format("sys_auction/pnlRow@{}", goods));
    // The column holds for this moment only, since a new list or filter can move a lot. Ask for
    // the path again at each use: 紫电刃 in the first column with the part txtWait gives
    // sys_auction/pnlCell1@紫电刃/txtWait.
    const int column = game.isShown(fmt::format("sys_auction/pnlCell1@{}", goods)) ? 1 : 2;
    return part.empty() ? fmt::format("sys_auction/pnlCell{}@{}", column, goods)
                        : fmt::format("sys_auction/pnlCell{}@{}/{}", column, goods, part);
}

// Counts cells, not rows: a full row counts as two and a last row with one lot as one.
size_t lots(Game& game) {
    return game.findAll("sys_auction/pnlCell1").size() + game.findAll("sys_auction/pnlCell2").size();
}

void openHouse(Game& game) {
    game.tap("sys_main/btnPaiMai2");
    // Waits until the list has arrived, so a test may use its lots or copy the model's data right
    // after this.
    lot(game, "瑶光元君魂魄");
}

// The player makes the opening bid of 400 on 瑶光元君魂魄 by taps, and leads it.
void bidOpening(Game& game) {
    game.tap(lot(game, "瑶光元君魂魄", "btnAuction"));
    game.expectText("pop_two_btn/txtDesc", "上仙是否要出价400元宝竞价瑶光元君魂魄");
    game.tap("pop_two_btn/btnRight");
    game.expectText(lot(game, "瑶光元君魂魄", "txtAuctionTitle"), "已竞拍");
    // The title can change before every answer is in, and callers compare the balance next.
    game.awaitReplies();
}

// On a tall screen the scroll hints show with more rows than the first three, and stand clear of every lot.
TEST(GuildAuctionJourney, TheScrollHintsCoverNoLotOnATallScreen) {
    Game game({.device = {.frameWidth = 1080, .frameHeight = 2400}});
    game.enter("veteran");
    openHouse(game);
    game.wait(1);
    // With neither hint on show the loop below would check nothing and still pass.
    ASSERT_TRUE(game.isShown("sys_auction/btnUp") || game.isShown("sys_auction/btnDown"));
    std::vector<Node*> cells = game.findAll("sys_auction/pnlCell1");
    const std::vector<Node*> right = game.findAll("sys_auction/pnlCell2");
    cells.insert(cells.end(), right.begin(), right.end());
    // Six cells are three full rows of two, so there are enough lots for a hint to get in the way
    // of.
    ASSERT_GE(cells.size(), 6U);
    const Rect list = game.find("sys_auction/pnlList")->getWorldBox();
    for (const std::string_view hint : {"sys_auction/btnUp", "sys_auction/btnDown"}) {
        const Node* shown = game.find(hint);
        if (!shown) continue;
        for (const Node* cell : cells) {
            // A cell scrolled partly out of the list still has its whole box. Only the piece
            // inside the list can be seen, so the hints are held against that piece, and a cell
            // wholly outside counts as clear.
            const Rect seen = cell->getWorldBox().intersection(list);
            EXPECT_FALSE(!seen.empty() && shown->getWorldBox().intersects(seen)) << hint;
        }
    }
}

TEST(GuildAuctionJourney, ABidIsToppedByAnotherMemberAndALotBoughtOutrightWhileTheTabsAndFiltersChooseTheLots) {
    Game game;
    game.enter("veteran");
    openHouse(game);
    game.expectText(lot(game, "凌霜华魂魄", "txtWait"), "待  拍");
    game.expectText(lot(game, "沧海心经", "txtWait"), "溢价待拍");
    EXPECT_TRUE(game.isShown(lot(game, "沧海心经", "txtYiJia")));
    EXPECT_TRUE(game.textOf(lot(game, "太虚剑典", "txtOverTime")).starts_with("26:0"));
    game.expectText(lot(game, "太虚剑典", "txtAuctionTitle"), "竞拍中");
    EXPECT_TRUE(game.isShown(lot(game, "紫电刃", "imageOver")));
    EXPECT_TRUE(game.textOf("sys_auction/txtRecord1").starts_with("征讨魔教的殷红绡魂魄被一口价以360元宝拍走"));

    // The balance that all later sums in this test start from: less 400 while the bid leads, whole
    // again once it is topped, less 1500 after the purchase.
    const Amount before = yuanbao();
    game.tap(lot(game, "瑶光元君魂魄", "btnAuction"), 2);
    game.expectText("pop_two_btn/txtDesc", "上仙是否要出价400元宝竞价瑶光元君魂魄");
    // Both taps must have had their answers before the requests are counted, or a second one could
    // be missed.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_AuctionHouse::getAuctionPrice), 1u) << "a double tap asks the price once";
    game.tap("pop_two_btn/btnRight");
    game.expectText(lot(game, "瑶光元君魂魄", "txtAuctionTitle"), "已竞拍");
    game.awaitReplies();
    // The yuanbao are taken when the bid is made, not when the lot is won.
    EXPECT_EQ(yuanbao(), before - 400);
    game.expectText(lot(game, "瑶光元君魂魄", "txtNowPrice"), "400");

    // Another member bids over the player, whose yuanbao come back.
    game.wait(21);
    game.waitFor("pop_auction_out_tips");
    EXPECT_TRUE(game.textOf("pop_auction_out_tips/txtDesc").find("瑶光元君魂魄") != std::string::npos);
    game.tap("pop_auction_out_tips/btnCancel");
    game.expectText(lot(game, "瑶光元君魂魄", "txtAuctionTitle"), "竞拍中");
    game.expectText(lot(game, "瑶光元君魂魄", "txtNowPrice"), "440");
    EXPECT_EQ(yuanbao(), before);
    game.tap(lot(game, "瑶光元君魂魄", "btnAuction"));
    // Each step asks a tenth more than the price that leads: 400 becomes 440, and 440 becomes 484.
    game.expectText("pop_two_btn/txtDesc", "当前物品已做竞拍，是否将竞拍价格提升到484元宝");
    // Declined, so the purchase below is the only thing that changes the balance.
    game.tap("pop_two_btn/btnLeft");

    game.tap(lot(game, "极品锋纹", "btnBuy"));
    game.expectText("pop_two_btn/txtDesc", "是否要花费1500元宝一口价购买极品锋纹");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_tips_goods");
    // The popup with the goods won lies over the list and has to go before the cell is used again.
    game.tapOutside();
    game.waitFor(lot(game, "极品锋纹", "imageOver"));
    EXPECT_FALSE(game.isShown(lot(game, "极品锋纹", "btnBuy")));
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before - 1500);

    game.tap("sys_auction/btnAllType");
    game.tap("pop_auction_choice/btnDaoFa");
    game.waitUntil([&] { return !showsLot(game, "瑶光元君魂魄"); });
    EXPECT_EQ(lots(game), 2u) << "the two daofa";
    // The player's own lots are chosen within the category already set, so of the two daofa one is
    // left.
    game.tap("sys_auction/btnMyOrAll");
    game.waitUntil([&] { return lots(game) == 1; });
    EXPECT_TRUE(showsLot(game, "极品锋纹")) << "the player's own: the lot it bought";
    game.tap("sys_auction/tab3");
    lot(game, "仙名令");
    EXPECT_EQ(model<AuctionModel>().getNowGoodsType(), 5) << "a new tab leaves the player's own bids";
    game.tap("sys_auction/btnAllType");
    game.tap("pop_auction_choice/btnEquip");
    // An empty category is told by a toast, and the category stays chosen although it shows
    // nothing.
    game.expectToast("当前分类没有拍卖物品");
    EXPECT_EQ(lots(game), 0u);
    game.tap("sys_auction/tab4");
    // The category stays with the new tab: of the server-wide sale only its equipment shows.
    lot(game, "紫电刃");
    EXPECT_FALSE(showsLot(game, "沧海心经"));
    EXPECT_FALSE(game.isShown("sys_auction/txtYuGu")) << "the server-wide sale has no share";

    game.tap("sys_auction/btnRiZhi");
    game.waitFor("pop_auction_log/pnlRow");
    EXPECT_TRUE(game.textOf("pop_auction_log/pnlRow#1/txtDesc").find("邪灵入侵拍卖的极品锋纹被竞价以230元宝拍走") !=
                std::string::npos);
    game.tap("pop_auction_log/btnItem1");
    // The first row exists in the log shown before too, so the wait is for a third row before the
    // first one is read.
    game.waitFor("pop_auction_log/pnlRow#3");
    // This is the purchase made earlier in this test, at the head of its log.
    EXPECT_TRUE(game.textOf("pop_auction_log/pnlRow#1/txtDesc").find("东征朝歌拍卖的极品锋纹被一口价以1500元宝拍走") !=
                std::string::npos);
}

// A lot whose time has run out asks for the list again, but never while a list is on its way.
TEST(GuildAuctionJourney, AnEndedCountdownAsksForTheListOnceAtATimeAndRefusalsAreToldWithTheirText) {
    Game game;
    game.enter("veteran");
    openHouse(game);
    // The price was valid when it was asked for. The server alone refuses the bid, so the client
    // has to tell the reason from the error code.
    game.server().refuse(M_AuctionHouse::reqAuction, AuctionError::priceEnough);
    game.tap(lot(game, "瑶光元君魂魄", "btnAuction"));
    game.tap("pop_two_btn/btnRight");
    game.expectToast("出价不足");
    EXPECT_FALSE(game.isShown(lot(game, "瑶光元君魂魄", "txtAuctionTitle")));

    game.server().run([] {
        // Replaces the server's answer with a fixed list, whatever tab asks. Lot 7 has a time long
        // past, so its countdown is over on arrival. Lot 9 names a confId without a row. Lot 1
        // runs for another 600 seconds.
        standin::on(M_AuctionHouse::getAuctionInfo, [](standin::Player&, std::int64_t) {
            M_AuctionHouse::Info reply;
            reply.itemList.push_back({.flagId = 7, .confId = 8, .count = 1, .price = 240, .time = 1, .state = 5});
            reply.itemList.push_back({.flagId = 9, .confId = 999, .count = 1, .price = 1, .time = 1, .state = 2});
            reply.itemList.push_back({.flagId = 1,
                                      .confId = 1,
                                      .count = 1,
                                      .price = 400,
                                      .time = standin::now() + 600,
                                      .state = 2,
                                      .form = 1});
            return reply;
        });
    });
    // Changing the tab asks for the list, which brings the fixed answer in.
    game.tap("sys_auction/tab3");
    game.expectText(lot(game, "紫电刃", "txtOverTime"), "00:00:00后结束");
    EXPECT_EQ(lots(game), 2u) << "the lot of no row is left out";
    game.wait(1.5);
    // Opening the house and changing the tab account for two requests, so a third must come from
    // the countdown.
    EXPECT_GT(game.server().count(M_AuctionHouse::getAuctionInfo), 2u) << "an ended countdown asks again";
    // Answers now take 4 seconds. Within 1.2 a new request is out and waiting, and 2.5 more make
    // 3.7, still short of the answer, so the count may not move in between.
    game.server().delay(M_AuctionHouse::getAuctionInfo, 4);
    game.wait(1.2);
    const size_t asked = game.server().count(M_AuctionHouse::getAuctionInfo);
    game.wait(2.5);
    EXPECT_EQ(game.server().count(M_AuctionHouse::getAuctionInfo), asked) << "the stalled list is not asked again";

    game.serve([] {
        // Tells every player of a change that names no lot. The list on screen has to survive it.
        for (standin::Player* player : standin::players()) player->push(M_AuctionHouse::synItemInfo, {});
    });
    game.wait(1);
    EXPECT_TRUE(showsLot(game, "紫电刃")) << "a change of no lot changes nothing";
}

TEST(GuildAuctionJourney, TheShowFlagTakesTheMainScreensButtonAwayAndBringsItBackOnItsTab) {
    Game game;
    game.enter("veteran");
    game.waitFor("sys_main/btnPaiMai2");
    game.serve([] { standin::showAuction(0); });
    game.waitForGone("sys_main/btnPaiMai2");
    EXPECT_FALSE(model<AuctionModel>().getIsAction());
    // The flag is more than on or off: its value is also the kind of auction that opens first,
    // here 2.
    game.serve([] { standin::showAuction(2); });
    game.tap("sys_main/btnPaiMai2");
    lot(game, "仙名令");
    game.awaitReplies();
    EXPECT_EQ(model<AuctionModel>().getAuctionKind(), 2) << "the evil invasion's auction opens first";
}

// The lots of a list, by id, with their price and leader.
std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> pricesOf(const std::vector<AuctionItem>& lots) {
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> prices;
    // Keyed by id, so two lists compare equal whatever the order of their lots, as long as each
    // price and leader is the same.
    for (const AuctionItem& lot : lots) prices[lot.flagId] = {lot.price, lot.roleId};
    return prices;
}

// Gives the id of the first lot with this confId, or 0 when there is none, which callers test for.
// Every lot searched must have a confId, because it is read without a check.
std::int64_t lotOf(const std::vector<AuctionItem>& lots, std::int64_t confId) {
    const auto found = std::ranges::find(lots, confId, [](const AuctionItem& lot) { return *lot.confId; });
    return found == lots.end() ? 0 : *found->flagId;
}

// Two members bid on one lot: each bid over the other's is told to the one topped, who has their yuanbao back, and both
// see the price that leads.
TEST(GuildAuctionPeers, TwoMembersBidOverEachOtherAndTheToppedOneIsToldAndRepaid) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    // True once the peer has no request waiting for its answer. Calls on the peer's controller
    // return before that, so its model is read after this.
    const auto peerIdle = [&] { return game.onPeer([] { return session().pendingCount() == 0; }); };
    const auto peerYuanbao = [&] { return game.onPeer([] { return yuanbao(); }); };
    // Both are members of one alliance here, so the id the peer finds in its own list is also that
    // of the lot on the player's screen.
    game.onPeer([] { ctrl<AuctionCtrl>().getAuctionInfo(1); });
    ASSERT_TRUE(game.waitUntil(peerIdle));
    const std::int64_t flagId = lotOf(*game.onPeer([] { return model<AuctionModel>().getAuctionData(); }), 1);
    const Amount peerBefore = peerYuanbao();
    openHouse(game);
    const Amount before = yuanbao();

    bidOpening(game);
    EXPECT_EQ(yuanbao(), before - 400);

    // The peer has no need of its screen to bid: the controller sends the request a confirmed
    // popup would. 440 is the next price after the player's 400.
    game.onPeer([flagId] { ctrl<AuctionCtrl>().reqAuction({.flagId = flagId, .price = 440}); });
    game.waitFor("pop_auction_out_tips");
    EXPECT_TRUE(game.textOf("pop_auction_out_tips/txtDesc").find("瑶光元君魂魄") != std::string::npos);
    game.tap("pop_auction_out_tips/btnCancel");
    game.expectText(lot(game, "瑶光元君魂魄", "txtNowPrice"), "440");
    game.expectText(lot(game, "瑶光元君魂魄", "txtAuctionTitle"), "竞拍中");
    EXPECT_EQ(yuanbao(), before) << "the topped bid is repaid";
    // The peer's balance reaches its own client at its own time, so it is waited for and not read
    // once.
    ASSERT_TRUE(game.waitUntil([&] { return peerYuanbao() == peerBefore - 440; }));

    game.wait(0.5);  // past the double tap that a closed popup silences
    game.tap(lot(game, "瑶光元君魂魄", "btnAuction"));
    game.expectText("pop_two_btn/txtDesc", "当前物品已做竞拍，是否将竞拍价格提升到484元宝");
    game.tap("pop_two_btn/btnRight");
    game.expectText(lot(game, "瑶光元君魂魄", "txtAuctionTitle"), "已竞拍");
    game.awaitReplies();
    // The whole 484 is taken and not just the difference, because the 400 of the first bid had
    // already come back.
    EXPECT_EQ(yuanbao(), before - 484);
    // Inside onPeer the same game calls look at the peer's screen.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([&] { return game.isShown("pop_auction_out_tips"); }); }))
        << "the peer is told in turn";
    EXPECT_EQ(peerYuanbao(), peerBefore);
    EXPECT_TRUE(game.onPeer([&] { return game.textOf("pop_auction_out_tips/txtDesc"); }).find("瑶光元君魂魄") !=
                std::string::npos);
}

// The player sits in 青云盟, the peer in 听雪楼 of the same server, and the account has a role in 青云盟 of another
// server. Each alliance's auction is its own: the peer's bid on the player's lot is refused and changes nothing, the
// peer's bids on its own lots are not told to the player, and what an alliance leaves unsold goes on to the sale of
// its own server, where any role of the server may win it.
TEST(GuildAuctionPeers, AnAlliancesLotsAreItsMembersAloneAndWhatItLeavesUnsoldGoesToItsServersSale) {
    TwoClients game;
    // The return type is spelled out because a lambda would otherwise return a copy, and later
    // reads of this role must see the server's own player.
    standin::Player& far = game.server().run([]() -> standin::Player& {
        return service<standin::GameServer>().role("veteran", standin::kHomeServerId - 1);
    });
    standin::Player& me = game.enter("veteran");
    game.startPeer("veteran2");
    standin::Player& peer = game.server().player("veteran2");
    const auto peerIdle = [&] { return game.onPeer([] { return session().pendingCount() == 0; }); };
    const std::int64_t tingxue = game.server().run([] {
        for (const standin::AllianceStanding& each : standin::allianceStandings(standin::kHomeServerId)) {
            if (each.guild.guildName == "听雪楼") return each.guildId;
        }
        return std::int64_t{0};
    });
    game.onPeer([] { ctrl<GuildCtrl>().leaveGuild(); });
    // Joining waits until the peer's client knows it has left, since it still belongs to its first
    // alliance until then.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return !model<RoleModel>().getGuildId(); }); }));
    game.onPeer([&] { ctrl<GuildCtrl>().fastJoin(tingxue); });
    ASSERT_TRUE(game.waitUntil(
        [&] { return game.onPeer([] { return model<RoleModel>().getGuildId().value_or(0); }) == tingxue; }));

    // Asks for one kind, waits for the answer and returns a copy. The model is read without naming
    // a kind, so the request has to come first. No data counts as an empty list.
    const auto peerLots = [&](int kind) {
        game.onPeer([kind] { ctrl<AuctionCtrl>().getAuctionInfo(kind); });
        EXPECT_TRUE(game.waitUntil(peerIdle));
        return game.onPeer([] { return model<AuctionModel>().getAuctionData().value_or(std::vector<AuctionItem>{}); });
    };
    // The far role has no client in this test, so its lots are read on the server.
    const auto farLots = [&](int kind) { return game.server().run([&] { return standin::auctionLotsOf(far, kind); }); };
    // The balance as the server keeps it. Set beside the client's own figure, it shows a change
    // that one side has and the other has not.
    const auto serverYuanbao = [&](standin::Player& role) {
        return game.server().run([&] { return standin::resourceOf(role, ResType::YUANBAO); });
    };
    const auto peerYuanbao = [&] { return game.onPeer([] { return yuanbao(); }); };

    // Three alliances, three auctions: each shows the same spoils, under ids of its own.
    openHouse(game);
    // A copy, kept for its ids: the model's list changes as the test goes on.
    const std::vector<AuctionItem> mine = *model<AuctionModel>().getAuctionData();
    const std::vector<AuctionItem> theirs = peerLots(1);
    ASSERT_EQ(theirs.size(), mine.size());
    std::set<std::int64_t> ids;
    for (const auto& list : {mine, theirs, farLots(1)}) {
        for (const AuctionItem& lot : list) ids.insert(lot.flagId);
    }
    // The set drops repeated ids, so it reaches three times the size of one list only if no id
    // occurs twice. One shared lot would leave it one short.
    EXPECT_EQ(ids.size(), 3 * mine.size()) << "no lot is in two alliances' auctions";
    const std::int64_t myLot = lotOf(mine, 1);
    const std::int64_t theirLot = lotOf(theirs, 1);
    ASSERT_NE(myLot, 0);

    const Amount before = yuanbao();
    bidOpening(game);
    ASSERT_EQ(yuanbao(), before - 400);
    const Amount peerBefore = peerYuanbao();
    // Taken after the player's opening bid, so that 400 and the player as leader are part of what
    // must stay the same.
    const auto myPrices = pricesOf(game.server().run([&] { return standin::auctionLotsOf(me, 1); }));

    // The peer bids over the player on the player's lot, asks its price, and tries the lots of the other server.
    const std::int64_t farLot = lotOf(farLots(1), 1);
    const std::int64_t farSale = farLots(4).front().flagId;
    // The refusals differ. A lot of another alliance on the peer's server is refused as not its
    // alliance's, while lots of another server are not found at all.
    for (const auto& [flagId, refusal] :
         {std::pair{myLot, "道盟拍卖不存在"}, std::pair{farLot, "拍卖品不存在"}, std::pair{farSale, "拍卖品不存在"}}) {
        // Far above any price asked so far, so a bid that is too low cannot be the reason for the
        // refusal.
        game.onPeer([flagId] { ctrl<AuctionCtrl>().reqAuction({.flagId = flagId, .price = 100000}); });
        EXPECT_TRUE(game.waitUntil([&] {
            return game.onPeer([&] { return game.toasts().find(refusal) != std::string::npos; });
        })) << flagId;
        game.onPeer([flagId] { ctrl<AuctionCtrl>().getAuctionPrice(flagId); });
        ASSERT_TRUE(game.waitUntil(peerIdle));
    }
    EXPECT_FALSE(game.onPeer([] { return model<AuctionModel>().getNowPrice(); })) << "no price was told";
    // A push set off by the refused bids would have arrived by now, which gives weight to the
    // checks that nothing changed.
    game.wait(1);
    game.expectText(lot(game, "瑶光元君魂魄", "txtNowPrice"), "400");
    game.expectText(lot(game, "瑶光元君魂魄", "txtAuctionTitle"), "已竞拍");
    EXPECT_FALSE(game.isShown("pop_auction_out_tips"));
    EXPECT_EQ(yuanbao(), before - 400);
    EXPECT_EQ(serverYuanbao(me), before - 400);
    EXPECT_EQ(peerYuanbao(), peerBefore);
    EXPECT_EQ(serverYuanbao(peer), peerBefore);
    EXPECT_EQ(pricesOf(game.server().run([&] { return standin::auctionLotsOf(me, 1); })), myPrices);

    // The peer's bid on its own alliance's lot is told to the peer, not to the player.
    const int myPushes = standin::Server::lastPushId(me);
    game.onPeer([theirLot] { ctrl<AuctionCtrl>().reqAuction({.flagId = theirLot, .price = 400}); });
    ASSERT_TRUE(game.waitUntil([&] {
        return game.onPeer([&] {
            // The lot may be absent from the model while the list is being renewed, so it is
            // tested before its leader is compared.
            const std::optional<AuctionItem> lot = model<AuctionModel>().findLot(theirLot);
            return lot && lot->roleId == model<RoleModel>().getRoleId().value();
        });
    }));
    EXPECT_EQ(serverYuanbao(peer), peerBefore - 400);
    EXPECT_EQ(standin::Server::lastPushId(me), myPushes) << "nothing of the other alliance reaches the player";

    // The one who tops the player is a made-up member of the player's own alliance.
    game.wait(21);
    game.waitFor("pop_auction_out_tips");
    game.tap("pop_auction_out_tips/btnCancel");
    EXPECT_EQ(yuanbao(), before);
    const std::int64_t topper = game.server().run([&] { return standin::auctionLotsOf(me, 1); })[0].roleId;
    const std::vector<standin::AllianceSeat> seats =
        game.server().run([&] { return standin::seatsOf(standin::allianceIdOf(me)); });
    // The leader's id has to be found exactly once among the seats of the player's alliance, so it
    // can be neither an outsider nor a member listed twice.
    EXPECT_TRUE(std::ranges::count(seats, topper, &standin::AllianceSeat::roleId) == 1) << topper;

    // The bidding on 极品锋纹 ends unsold in every alliance: it goes on show in the sale of the alliance's server.
    const std::int64_t myUnsold = lotOf(mine, 3);
    const std::int64_t theirUnsold = lotOf(theirs, 3);
    const std::int64_t farUnsold = lotOf(farLots(1), 3);
    // An hour and a half on, the alliances' bidding is over.
    game.clock().advance(5400);
    game.wait(1);
    game.tap("sys_auction/tab4");
    game.expectText(lot(game, "极品锋纹", "txtWait"), "待  拍");
    // Gathers all the ids of 极品锋纹, since the server's sale can hold one from each alliance and
    // lotOf would give just the first.
    const auto unsold = [](const std::vector<AuctionItem>& lots) {
        std::set<std::int64_t> ids;
        for (const AuctionItem& lot : lots) {
            if (lot.confId == 3) ids.insert(lot.flagId);
        }
        return ids;
    };
    const std::set<std::int64_t> onSale = unsold(*model<AuctionModel>().getAuctionData());
    // Asks that both lots are in the sale, not that they are alone there, as other alliances of
    // the server may leave theirs too.
    EXPECT_TRUE(onSale.contains(myUnsold) && onSale.contains(theirUnsold));
    EXPECT_EQ(unsold(peerLots(4)), onSale);
    const std::set<std::int64_t> farOnSale = unsold(farLots(4));
    EXPECT_TRUE(farOnSale.contains(farUnsold));
    for (const std::int64_t id : onSale) EXPECT_FALSE(farOnSale.contains(id)) << "the other server's sale has " << id;
    EXPECT_EQ(lotOf(peerLots(1), 3), 0);
    game.tap("sys_auction/tab2");
    // The kind is part of the wait so that the lot is missed in the alliance's own list and not in
    // a list still to be replaced.
    game.waitUntil([&] { return model<AuctionModel>().getAuctionKind() == 1 && !showsLot(game, "极品锋纹"); });
    EXPECT_FALSE(showsLot(game, "极品锋纹")) << "the alliance's auction has it no more";

    // Once its show is over, the peer of the other alliance bids on what the player's alliance left, and the player,
    // a role of that server, sees the bid; at the end of the bidding the peer has the goods.
    game.clock().advance(1800);
    game.tap("sys_auction/tab4");
    lot(game, "极品锋纹");
    game.onPeer([myUnsold] { ctrl<AuctionCtrl>().reqAuction({.flagId = myUnsold, .price = 160}); });
    ASSERT_TRUE(game.waitUntil(peerIdle));
    // Only the 160 is missing: the 400 bid on the peer's own alliance's lot has come back by now.
    EXPECT_EQ(serverYuanbao(peer), peerBefore - 160);
    ASSERT_TRUE(game.waitUntil([&] {
        const std::optional<AuctionItem> lot = model<AuctionModel>().findLot(myUnsold);
        return lot && lot->roleId == peer.roleId();
    }));
    // Counted before the bidding ends, so the goods the peer already had do not matter. The lot
    // holds three pieces, hence held + 3 below.
    const Amount held = game.server().run([&] { return standin::countOf(peer, GoodsId(600015)); });
    game.clock().advance(2 * 3600);
    game.onPeer([] { ctrl<AuctionCtrl>().getLogs(4); });
    ASSERT_TRUE(game.waitUntil(peerIdle));
    EXPECT_EQ(game.server().run([&] { return standin::countOf(peer, GoodsId(600015)); }), held + 3);
    // Winning costs nothing further, as the price was paid with the bid.
    EXPECT_EQ(serverYuanbao(peer), peerBefore - 160);
    const std::vector<AuctionSale> sales =
        game.onPeer([] { return model<AuctionModel>().getAuctionLog().value_or(M_AuctionHouse::Logs{}).logs; });
    ASSERT_FALSE(sales.empty());
    // The latest sale comes first in the log. Its line names the server-wide sale of unsold lots
    // and the price of the peer's bid.
    EXPECT_EQ(saleLine(sales.front(), true), "全服流拍拍卖的极品锋纹被竞价以160元宝拍走");
}

}  // namespace
}  // namespace cloudstep
