#include "game/base/enter_game.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void installExchange() {
    registerCtrl<ExchangeCtrl>("exchange");
    // No homeland is shown while entering: the own stall.
    addLoad(LoadStep::trade, [] { ctrl<ExchangeCtrl>().getTradeInfo(model<RoleModel>().getRoleId()); });
    HomelandPeers::Trade& peer = homelandPeers().exchange;
    peer.getTradeInfo = [](RoleId owner) { ctrl<ExchangeCtrl>().getTradeInfo(owner); };
    peer.checkExchangeFlag = [] { return model<ExchangeModel>().checkExchangeFlag(); };
    peer.checkTongShangFlag = [] { return model<ExchangeModel>().checkTongShangFlag(); };
}

}  // namespace cloudstep
