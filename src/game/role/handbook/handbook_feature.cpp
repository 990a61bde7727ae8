/*
 * Adds the handbook's main button, controller and data load to the game. The controller is
 * registered before the load that looks it up.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/handbook_windows.h"
#include "game/role/handbook/sanjiepu_ctrl.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installHandbook() {
    addMainButton(
        {.key = "DianShen", .window = "sys_sanjie_atlas", .text = "三界谱", .strip = MainStrip::more, .rank = 20});
    registerCtrl<SanjiepuCtrl>("sanjiepu");
    addLoad({.name = "sanjiepu", .rank = 470}, [] { ctrl<SanjiepuCtrl>().reqSanjiepuData(); });
}

}  // namespace cloudstep
