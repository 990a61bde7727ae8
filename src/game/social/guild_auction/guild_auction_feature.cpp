#include "game/base/enter_game.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {

void installGuildAuction() {
    registerCtrl<AuctionCtrl>("auction");
    addLoad({.name = "auction", .rank = 310}, [] { ctrl<AuctionCtrl>().getShow(); });
    service<OpenFacts>().getIsAction = [] { return model<AuctionModel>().getIsAction(); };
}

}  // namespace cloudstep
