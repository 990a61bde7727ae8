/*
 * Adds the main button that opens the martial chapters, registers their controller, and has the
 * realized nodes fetched as one of the load steps.
 */
#include "game/base/enter_game.h"
#include "game/roster/martial/martial_ctrl.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installMartial() {
    addMainButton({.key = "TongJian",
                   .window = "sys_martial_arts_cheats",
                   .text = "封神宝录",
                   .strip = MainStrip::more,
                   .rank = 40});
    registerCtrl<MartialCtrl>("martial");
    addLoad({.name = "martial", .rank = 90}, [] { ctrl<MartialCtrl>().getFSBLInfo(); });
}

}  // namespace cloudstep
