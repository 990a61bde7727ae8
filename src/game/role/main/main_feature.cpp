/*
 * Registers the main screen's window, whose ctype depends on whether the device can hide UI, and
 * gives access to the shared MainHooks service.
 */
#include "game/role/main/main_windows.h"
#include "platform/services.h"
#include "runtime/device.h"
#include "ui/view_conf.h"

namespace cloudstep {

MainHooks& mainHooks() {
    return service<MainHooks>();
}

void installMain() {
    addWindow<sys_main>({.desc = "主界面",
                         .file = "main/sys_main",
                         .wtype = VC::SYSTEM,
                         .ctype = device().canHideUI ? VC::HIDE : VC::DESTORY});
}

}  // namespace cloudstep
