/*
 * Wires the brewery into the game: registers its controller, adds the load step that asks for
 * waiting banquet invitations, installs the red dots and fills in the functions through which the
 * homeland reads brewery state.
 */
#include "game/base/enter_game.h"
#include "game/homeland/brewery/brewery_reddots.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/xuanjing/homeland_peers.h"

namespace cloudstep {

void installBrewliquor() {
    registerCtrl<BrewliquorCtrl>("brewliquor");
    addLoad({.name = "brewliquor", .rank = 250}, [] { ctrl<BrewliquorCtrl>().reqGetFeastInfo(); });
    installBreweryRedDots();
    HomelandPeers::Brewery& peer = homelandPeers().brewliquor;
    // The model is looked up on each call, so the homeland gets the current number.
    peer.getLiquorFeast = [] { return model<BrewliquorModel>().getLiquorFeast(); };
    peer.isEntered = [] { return model<BrewliquorModel>().isEntered(); };
    peer.banquetGoods = []() -> std::optional<GoodsId> {
        const std::optional<GoodsAmount> need = BrewliquorModel::banquetNeed();
        if (!need) return std::nullopt;
        return need->goodsId;
    };
}

}  // namespace cloudstep
