#include "game/account/login/update/update_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installUpdate() {
    addWindow<sys_update>({.desc = "热更界面", .file = "update/sys_update", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<sys_unpack>(
        {.desc = "解包界面", .file = "unpack/sys_unpack", .wtype = VC::SYSTEM, .wneed = VC::NO, .mask = false});
}

}  // namespace cloudstep
