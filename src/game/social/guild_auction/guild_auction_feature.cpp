#include "game/base/enter_game.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {

void installGuildAuction() {
    addMainButton({.key = "PaiMai2", .window = "sys_auction", .text = "拍卖行", .rank = 150});
    addMainButton({.key = "PaiMai", .window = "sys_auction", .text = "拍卖行", .strip = MainStrip::more, .rank = 80});
    registerCtrl<AuctionCtrl>("auction");
    addLoad({.name = "auction", .rank = 310}, [] { ctrl<AuctionCtrl>().getShow(); });
    service<OpenFacts>().getIsAction = [] { return model<AuctionModel>().getIsAction(); };
}

}  // namespace cloudstep
