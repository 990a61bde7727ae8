/*
 * Registers the red-dot controller, then adds the load step and enter hook that look it up when
 * they run.
 */
#include "game/base/enter_game.h"
#include "game/stores/reddot/reddot_ctrl.h"

namespace cloudstep {

void installRedDot() {
    registerCtrl<RedDotCtrl>("reddot");
    addLoad({.name = "redDots", .rank = 410}, [] { ctrl<RedDotCtrl>().reqRedDotData(); });
    addEnterHook({.name = "redDotListeners", .rank = 100}, [] { ctrl<RedDotCtrl>().addEventListeners(); });
}

}  // namespace cloudstep
