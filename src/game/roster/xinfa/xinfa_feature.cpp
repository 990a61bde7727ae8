#include "game/core/enter_game.h"
#include "game/roster/xinfa/xinfa_ctrl.h"

namespace cloudstep {

void installXinFa() {
    registerCtrl<XinFaCtrl>("xinfa");
    addLoad(LoadStep::xinfa, [] { ctrl<XinFaCtrl>().reqXinFaList(); });
}

}  // namespace cloudstep
