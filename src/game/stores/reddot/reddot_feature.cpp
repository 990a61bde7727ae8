#include "game/base/enter_game.h"
#include "game/stores/reddot/reddot_ctrl.h"

namespace cloudstep {

void installRedDot() {
    registerCtrl<RedDotCtrl>("reddot");
    addLoad(LoadStep::redDots, [] { ctrl<RedDotCtrl>().reqRedDotData(); });
    addEnterHook(EnterStep::redDots, [] { ctrl<RedDotCtrl>().addEventListeners(); });
}

}  // namespace cloudstep
