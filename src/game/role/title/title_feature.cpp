#include "game/stores/role/role_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installTitle() {
    addWindow<sys_title>({.desc = "称号", .file = "title/sys_title", .wtype = VC::SYSTEM});
    addWindow<sys_wear>({.desc = "穿戴称号", .file = "title/sys_wear", .wtype = VC::SYSTEM});
    const WindowRow details{.desc = "称号详情", .file = "title/pop_detailed", .wtype = VC::POPUP, .close = true};
    addWindow<pop_detailed_display>(details);
    addWindow<pop_detailed_nodisplay>(details);
}

}  // namespace cloudstep
