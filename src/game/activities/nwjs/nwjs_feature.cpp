/*
 * Puts two buttons on the main screen that open the same window, each shown by the run of its own
 * activity id, and installs the red dot rules along with the discount table.
 */
#include "game/activities/activity/activity_buttons.h"
#include "game/activities/nwjs/nwjs_dots.h"
#include "game/activities/nwjs/nwjs_rules.h"
#include "game/stores/open/main_buttons.h"
#include "runtime/config.h"

namespace cloudstep {

void installNwjs() {
    addMainButton(
        {.key = "NvWa", .window = "sys_limit_nwjs", .text = "女娲降世", .rank = 300, .open = limitedRunning<kNvwa>});
    addMainButton({.key = "SevenNvWa",
                   .window = "sys_limit_nwjs",
                   .text = "女娲降世",
                   .rank = 330,
                   .open = limitedRunning<kNvwaSeven>});
    config<ChargeDiscountRow>();
    installNwjsDots();
}

}  // namespace cloudstep
