#include "game/account/login/notice/notice_ctrl.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/base/enter_game.h"

namespace cloudstep {

void installNotice() {
    registerCtrl<NoticeCtrl>("notice");
    addEnterHook(EnterStep::notices, [] { ctrl<NoticeCtrl>().showGameNotices(); });
}

}  // namespace cloudstep
