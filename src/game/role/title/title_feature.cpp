/*
 * Adds the main button that opens sys_title, placed on the "more" strip.
 */
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installTitle() {
    addMainButton({.key = "ChengHao", .window = "sys_title", .text = "称号", .strip = MainStrip::more, .rank = 70});
}

}  // namespace cloudstep
