#include "game/base/enter_game.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/daofa/daofa_tips.h"

namespace cloudstep {

void installDaofa() {
    DaofaModel::relayBagChanges();
    registerCtrl<DaofaCtrl>("daofa");
    registerCtrl("daofaTips", [] { watchDaofaTips(); });
}

}  // namespace cloudstep
