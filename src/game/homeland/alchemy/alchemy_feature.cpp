#include "game/base/enter_game.h"
#include "game/homeland/alchemy/alchemy_ctrl.h"
#include "game/homeland/xuanjing/homeland_peers.h"

namespace cloudstep {

void installAlchemy() {
    registerCtrl<AlchemyCtrl>("alchemy");
    addLoad(LoadStep::alchemy, [] { ctrl<AlchemyCtrl>().reqGetSlogInfo(); });
    HomelandPeers::Alchemy& peer = homelandPeers().alchemy;
    peer.isCanExchange = [] { return model<AlchemyModel>().isCanExchange(); };
    peer.isCanCompose = [] { return model<AlchemyModel>().isCanCompose(); };
}

}  // namespace cloudstep
