/*
 * Registers the developer windows for device status, image load, model performance and resource
 * paths, giving each its layout file and window type; installDevTools() has to run before they can
 * be opened.
 */
#include "game/editor/devtools/devtools_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installDevTools() {
    addWindow<pop_system_status>(
        {.desc = "设备状态", .file = "devtools/pop_system_status", .wtype = VC::SYS_POPUP, .mask = false, .z = 100});
    addWindow<pop_system_performance>(
        {.desc = "图片压力测试", .file = "devtools/pop_system_performance", .wtype = VC::POPUP});
    addWindow<sys_test_performance>(
        {.desc = "模型性能测试", .file = "devtools/sys_test_performance", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<pop_res_path_check>({.desc = "资源路径检查", .file = "devtools/pop_res_path_check", .wtype = VC::POPUP});
}

}  // namespace cloudstep
