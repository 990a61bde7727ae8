/*
 * Registers the auction's two main-screen buttons for one window, its controller, and a load step
 * that asks for the show flag. PaiMai2 depends on that flag through getIsAction(); PaiMai is added
 * without such a condition.
 */
#include "game/base/enter_game.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installGuildAuction() {
    constexpr MainCondition running = [] { return model<AuctionModel>().getIsAction(); };
    addMainButton({.key = "PaiMai2",
                   .window = "sys_auction",
                   .text = "拍卖行",
                   .rank = 150,
                   .open = running,
                   .shown = running,
                   .twin = "PaiMai"});
    addMainButton({.key = "PaiMai", .window = "sys_auction", .text = "拍卖行", .strip = MainStrip::more, .rank = 80});
    registerCtrl<AuctionCtrl>("auction");
    addLoad({.name = "auction", .rank = 310}, [] { ctrl<AuctionCtrl>().getShow(); });
}

}  // namespace cloudstep
