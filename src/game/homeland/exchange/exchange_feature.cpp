#include "game/base/enter_game.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_reddots.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void installExchange() {
    registerCtrl<ExchangeCtrl>("exchange");
    installExchangeRedDots();
    // No homeland is shown while entering: the own stall.
    addLoad(LoadStep::trade, [] { ctrl<ExchangeCtrl>().getTradeInfo(model<RoleModel>().getRoleId()); });
    addLoad(LoadStep::mobileShop, [] { ctrl<ExchangeCtrl>().getMobileShopData(); });
    HomelandPeers::Trade& peer = homelandPeers().exchange;
    peer.getRunState = [] { return static_cast<HomelandPeers::RunState>(model<ExchangeModel>().getRunState()); };
    peer.isRunCd = [] { return model<ExchangeModel>().isRunCd(); };
    peer.checkPaoshangFlag = [] { return model<ExchangeModel>().checkPaoshangFlag(); };
    peer.getTradeInfo = [](RoleId owner) { ctrl<ExchangeCtrl>().getTradeInfo(owner); };
    peer.checkExchangeFlag = [] { return model<ExchangeModel>().checkExchangeFlag(); };
    peer.checkTongShangFlag = [] { return model<ExchangeModel>().checkTongShangFlag(); };
}

}  // namespace cloudstep
