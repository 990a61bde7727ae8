#include "game/core/enter_game.h"
#include "game/inventory/equip/equip_ctrl.h"

namespace cloudstep {

void installEquip() {
    registerCtrl<EquipCtrl>("equip");
}

}  // namespace cloudstep
