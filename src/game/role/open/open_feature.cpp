#include "game/core/enter_game.h"
#include "game/role/open/open_config.h"
#include "game/role/open/open_ctrl.h"

namespace cloudstep {

void installOpen() {
    registerCtrl<OpenCtrl>("open");
    // Every button of the main screen asks them.
    readAhead<SystemOpenRow>();
    readAhead<MainJumpRow>();
    addLoad(LoadStep::systemOpen, [] { ctrl<OpenCtrl>().getSystemInfo(); });
}

}  // namespace cloudstep
