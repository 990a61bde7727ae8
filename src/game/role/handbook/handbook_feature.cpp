#include "game/base/enter_game.h"
#include "game/base/windows/handbook_windows.h"
#include "game/role/handbook/sanjiepu_ctrl.h"

namespace cloudstep {

void installHandbook() {
    registerCtrl<SanjiepuCtrl>("sanjiepu");
    addLoad(LoadStep::sanjiepu, [] { ctrl<SanjiepuCtrl>().reqSanjiepuData(); });
}

}  // namespace cloudstep
