/*
 * Registers the soul shop's controller under the key xiahun.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/inventory/xiahun/xiahun_ctrl.h"

namespace cloudstep {

void installXiahun() {
    registerCtrl<XiahunCtrl>("xiahun");
}

}  // namespace cloudstep
