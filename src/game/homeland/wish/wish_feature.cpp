#include "game/base/enter_game.h"
#include "game/homeland/wish/wish_ctrl.h"
#include "game/homeland/xuanjing/homeland_peers.h"

namespace cloudstep {

void addWishAidePlays();

void installWish() {
    registerCtrl<WishCtrl>("wish");
    addWishAidePlays();
    addLoad({.name = "wish", .rank = 190}, [] { ctrl<WishCtrl>().reqBlessRecord(); });
    HomelandPeers::Wish& peer = homelandPeers().wish;
    peer.reread = [] { model<WishModel>().setWishData(); };
    // The homeland's visitor record tells which words a friend blessed with.
    peer.getBlessDes = [](int blessId) { return WishModel::getBlessDes(blessId); };
}

}  // namespace cloudstep
