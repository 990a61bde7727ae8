#include "game/base/enter_game.h"
#include "game/base/windows/handbook_windows.h"
#include "game/role/handbook/sanjiepu_ctrl.h"

namespace cloudstep {

void installHandbook() {
    registerCtrl<SanjiepuCtrl>("sanjiepu");
    addLoad({.name = "sanjiepu", .rank = 470}, [] { ctrl<SanjiepuCtrl>().reqSanjiepuData(); });
}

}  // namespace cloudstep
