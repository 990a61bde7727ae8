/*
 * Adds the six dialog windows, which share the base/pop_tips layout. Those of one, two and three
 * buttons also share one row; the reconnection prompt alone sets a z, 60, and noreport.
 */
#include "game/base/windows/dialog_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installDialog() {
    const WindowRow dialog{.desc = "提示", .file = "base/pop_tips", .wtype = VC::POPUP, .close = true};
    addWindow<pop_one_btn>(dialog);
    addWindow<pop_two_btn>(dialog);
    addWindow<pop_three_btn>(dialog);
    addWindow<pop_update_notice>({.desc = "更新提示", .file = "base/pop_tips", .wtype = VC::POPUP, .close = true});
    addWindow<pop_exit_game>({.desc = "退出游戏", .file = "base/pop_tips", .wtype = VC::SYS_POPUP, .close = true});
    addWindow<pop_reconnect>(
        {.desc = "断线重连", .file = "base/pop_tips", .wtype = VC::SYS_POPUP, .z = 60, .noreport = true});
}

}  // namespace cloudstep
