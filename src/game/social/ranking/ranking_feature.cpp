/*
 * Registers a main button that opens the ranking board's window, sys_ranking.
 */
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installRanking() {
    addMainButton(
        {.key = "FengShen", .window = "sys_ranking", .text = "排行", .strip = MainStrip::features, .rank = 120});
}

}  // namespace cloudstep
