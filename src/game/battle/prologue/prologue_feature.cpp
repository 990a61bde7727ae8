/*
 * Registers the prologue's two windows under options that repeat those of VIEW_CLASS in each
 * view's own file.
 */
#include "game/base/windows/prologue_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installPrologue() {
    addWindow<sys_xuzhang_pre>(
        {.desc = "序章", .file = "prologue/sys_xuzhang_pre", .wtype = VC::SYSTEM, .wneed = VC::NO, .mask = false});
    addWindow<pop_xuzhang_role>(
        {.desc = "选择主角", .file = "prologue/pop_xuzhang_role", .wtype = VC::POPUP, .mask = false});
}

}  // namespace cloudstep
