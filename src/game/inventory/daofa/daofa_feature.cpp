#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/daofa/daofa_tips.h"

namespace cloudstep {

void installDaofa() {
    aidePlays().add(AideType::Dunwu, dailyTaskPlay({409001, 409002}));
    DaofaModel::relayBagChanges();
    registerCtrl<DaofaCtrl>("daofa");
    registerCtrl("daofaTips", [] { watchDaofaTips(); });
}

}  // namespace cloudstep
