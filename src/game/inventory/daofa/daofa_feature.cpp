#include "game/core/enter_game.h"
#include "game/inventory/daofa/daofa_ctrl.h"

namespace cloudstep {

void installDaofa() {
    registerCtrl<DaofaCtrl>("daofa");
}

}  // namespace cloudstep
