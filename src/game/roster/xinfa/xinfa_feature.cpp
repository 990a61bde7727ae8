#include "game/core/enter_game.h"
#include "game/roster/xinfa/xinfa_ctrl.h"
#include "game/roster/xinfa/xinfa_reddots.h"

namespace cloudstep {

void installXinFa() {
    registerCtrl<XinFaCtrl>("xinfa");
    installXinFaRedDots();
    addLoad(LoadStep::xinfa, [] { ctrl<XinFaCtrl>().reqXinFaList(); });
}

}  // namespace cloudstep
