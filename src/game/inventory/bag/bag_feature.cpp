#include "game/core/enter_game.h"
#include "game/inventory/bag/bag_ctrl.h"

namespace cloudstep {

void installBag() {
    registerCtrl<BagCtrl>("bag");
    addLoad(LoadStep::bag, [] { ctrl<BagCtrl>().getAllBagInfo(); });
}

}  // namespace cloudstep
