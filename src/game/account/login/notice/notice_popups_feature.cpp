/*
 * Registers the six notice windows, four of them with the same row title and three with the same
 * layout file.
 */
#include "game/account/login/notice/notice_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installNoticePopups() {
    const WindowRow notice{.desc = "公告", .file = "notice/pop_notice_main", .wtype = VC::POPUP};
    addWindow<pop_notice_main>(notice);
    addWindow<pop_notice_main_system>(notice);
    // Shares the layout of the two above but is a SYS_POPUP, so it cannot reuse their row.
    addWindow<pop_notice_main_maintain>({.desc = "公告", .file = "notice/pop_notice_main", .wtype = VC::SYS_POPUP});
    addWindow<pop_connect_service>({.desc = "联系客服", .file = "notice/pop_connect_service", .wtype = VC::SYS_POPUP});
    addWindow<pop_notice_update>({.desc = "更新公告", .file = "notice/pop_notice_update", .wtype = VC::SYS_POPUP});
    addWindow<pop_system_maintain>(
        {.desc = "维护倒计时", .file = "notice/pop_system_maintain", .wtype = VC::POPUP, .mask = false});
}

}  // namespace cloudstep
