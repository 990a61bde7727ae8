/*
 * Registers the eight popups of the role's profile under their window ids, with title, layout file
 * and type. Seven share the settings of the local helper, which opens them with TOBIG.
 */
#include "game/base/windows/profile_windows.h"
#include "game/stores/role/role_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installProfile() {
    const auto popup = [](std::string_view desc, std::string_view file) {
        return WindowRow{.desc = desc, .file = file, .wtype = VC::POPUP, .open = VC::TOBIG};
    };
    addWindow<pop_main_msg>(popup("角色信息", "profile/pop_main_msg"));
    // Registered without the helper, since it has no TOBIG opening; its own view starts with an
    // effect.
    addWindow<pop_establish_name>({.desc = "创建姓名", .file = "profile/pop_establish_name", .wtype = VC::POPUP});
    addWindow<pop_name_change>(popup("修改姓名", "profile/pop_name_change"));
    addWindow<pop_tx_change>(popup("更换头像", "profile/pop_tx_change"));
    addWindow<pop_change_sex>(popup("转换性别", "profile/pop_change_sex"));
    addWindow<pop_system_set>(popup("系统设置", "profile/pop_system_set"));
    addWindow<pop_gift_convert>(popup("礼包兑换", "profile/pop_gift_convert"));
    addWindow<pop_question_feedback>(popup("问题反馈", "profile/pop_question_feedback"));
}

}  // namespace cloudstep
