#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/friend_steps.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

constexpr GoodsId kGrain{132001};
constexpr GoodsId kJade{100045};

std::string stallAt(std::string_view widget) {
    return fmt::format("sys_exchange_main/unit_exchange/{}", widget);
}

// The count that a slot of the peer's own stall shows, as the peer's client holds it.
Amount peersOwnSlot(TwoClients& game, int index) {
    return game.onPeer([index] {
        const auto& info = model<ExchangeModel>().getExchangeInfo();
        return info ? (*info->sellList)[static_cast<size_t>(index - 1)].count.orElse(0) : -1;
    });
}

// Both long-time accounts list eight grains on their first slot. The played one buys from the peer's stall by taps
// while the peer, on its own client, buys from the played one's.
TEST(ExchangePeers, ABuyerAndASellerOnTwoClientsEachSeeTheirOwnStallChangeAndOnlyTheirOwn) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId me = model<RoleModel>().getRoleId();
    befriendPeer(game);
    const Amount peersJade = game.onPeer([] { return model<BagModel>().getGoodsCountById(kJade); });
    ASSERT_EQ(peersOwnSlot(game, 1), 8);

    visitFriendsHomeland(game, "风吟子");
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor(stallAt("pnlSellCell1/pnlGoods"));
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell1"), "8"));
    game.tap(stallAt("pnlSellCell1/pnlGoods"));
    game.waitFor("pop_exchange_goods/btnDefinite");
    game.tap("pop_exchange_goods/btnDefinite");
    game.tap("pop_exchange_tip/btnDefinite", 2);
    game.waitFor("pop_tips_goods");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell1"), "7"));

    // The seller hears of the sale at once: one grain fewer, its price less the tax, and a line in its log.
    ASSERT_TRUE(game.waitUntil([&] { return peersOwnSlot(game, 1) == 7; }));
    EXPECT_EQ(game.onPeer([] { return model<BagModel>().getGoodsCountById(kJade); }), peersJade + 4);
    EXPECT_TRUE(game.onPeer([] {
        const auto& log = model<ExchangeModel>().getExchangeLog();
        return !log.empty() && *log.back().nickname == "云中客" && *log.back().count == 1;
    }));

    // Meanwhile the peer buys two from the played one's stall: the friend's stall on screen stays as it is.
    game.onPeer([me] { ctrl<ExchangeCtrl>().buyGoods({.goodsId = kGrain, .count = 2, .index = 1, .friendId = me}); });
    game.wait(1);
    EXPECT_TRUE(game.shows(stallAt("pnlSellCell1"), "7"));
    EXPECT_FALSE(game.shows(stallAt("listLog"), "风吟子购买"));

    // At home the own stall shows the sale.
    game.tap("sys_exchange_main/btnClose");
    game.waitForGone("sys_exchange_main");
    game.tap("sys_xuanjing/btnMyself");
    game.waitFor("sys_xuanjing/btnHaoYou");
    // Back home, the stall held is the own one again, for the map's stall icon as well.
    ASSERT_TRUE(game.waitUntil([] {
        const auto& info = model<ExchangeModel>().getExchangeInfo();
        return info && (*info->sellList)[0].count.orElse(0) == 6 && info->rewardFlag.orElse(false);
    }));
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor("sys_exchange_main/nodeTopBar/imgBtn2");
    game.tap("sys_exchange_main/nodeTopBar/imgBtn2");
    game.waitFor(stallAt("listLog"));
    game.expectText(stallAt("listLog"), "出售的2个");
    EXPECT_TRUE(game.shows(stallAt("listLog"), "风吟子购买"));
}

}  // namespace
}  // namespace cloudstep
