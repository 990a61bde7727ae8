#include "game/account/login/notice/notice_ctrl.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/base/enter_game.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installNotice() {
    registerCtrl<NoticeCtrl>("notice");
    addWindow<sys_notice>({.desc = "游戏公告", .file = "login/sys_notice", .wtype = VC::POPUP});
    addEnterHook(EnterStep::notices, [] { ctrl<NoticeCtrl>().showGameNotices(); });
}

}  // namespace cloudstep
