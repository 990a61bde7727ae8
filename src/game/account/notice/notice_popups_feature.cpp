#include "game/account/notice/notice_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installNoticePopups() {
    const WindowRow notice{.desc = "公告", .file = "notice/pop_notice_main", .wtype = VC::POPUP};
    // A push closes the earlier notice of its kind by name, so these are single windows.
    const WindowRow single{.desc = "公告", .file = "notice/pop_notice_main", .wtype = VC::SYS_POPUP};
    addWindow<pop_notice_main>(notice);
    addWindow<pop_notice_main_system>(single);
    addWindow<pop_notice_main_maintain>(single);
    addWindow<pop_connect_service>({.desc = "联系客服", .file = "notice/pop_connect_service", .wtype = VC::SYS_POPUP});
    addWindow<pop_notice_update>({.desc = "更新公告", .file = "notice/pop_notice_update", .wtype = VC::SYS_POPUP});
    addWindow<pop_system_maintain>(
        {.desc = "维护倒计时", .file = "notice/pop_system_maintain", .wtype = VC::POPUP, .mask = false});
}

}  // namespace cloudstep
