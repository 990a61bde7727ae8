/*
 * Registers the two exit-retention windows with their layout files, the main one as a system popup
 * and the task list as an ordinary popup.
 */
#include "game/base/windows/detainment_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installDetainment() {
    addWindow<pop_detainment_main>(
        {.desc = "退出挽留", .file = "detainment/pop_detainment_main", .wtype = VC::SYS_POPUP});
    addWindow<pop_detainment_task>(
        {.desc = "错过的奖励", .file = "detainment/pop_detainment_task", .wtype = VC::POPUP});
}

}  // namespace cloudstep
