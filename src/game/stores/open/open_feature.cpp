#include "game/base/enter_game.h"
#include "game/stores/open/open_ctrl.h"

namespace cloudstep {

void installOpen() {
    registerCtrl<OpenCtrl>("open");
    addLoad(LoadStep::systemOpen, [] { ctrl<OpenCtrl>().getSystemInfo(); });
}

}  // namespace cloudstep
