/*
 * Registers the train hole's controller, and has the loading stage fetch the record without a
 * redraw.
 */
#include "game/base/enter_game.h"
#include "game/roster/stars/stars_ctrl.h"

namespace cloudstep {

void installStars() {
    registerCtrl<StarsCtrl>("stars");
    addLoad({.name = "stars", .rank = 320}, [] { ctrl<StarsCtrl>().getTrainHoleInfo(); });
}

}  // namespace cloudstep
