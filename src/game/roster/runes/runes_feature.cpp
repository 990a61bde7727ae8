/*
 * Registers the rune feature: its buttons on the main screen, its controller and its red dot rule.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/runes_windows.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/runes_reddots.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {
void installRunes() {
    addMainButton({.key = "ZhenYuan",
                   .window = "sys_runes",
                   .text = "符纹",
                   .strip = MainStrip::features,
                   .rank = 110,
                   .shownUntil = "YangCheng"});
    // Opens the same window from another strip, under its own key and without the shownUntil limit
    // of the first.
    addMainButton(
        {.key = "ZhenYuan2", .window = "sys_runes", .text = "符纹", .strip = MainStrip::cultivation, .rank = 40});
    registerCtrl<RunesCtrl>("runes");
    installRunesRedDots();
}

}  // namespace cloudstep
