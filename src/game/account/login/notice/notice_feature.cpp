/*
 * Registers the notice controller and has it open the listed notices from an enter-game hook.
 */
#include "game/account/login/notice/notice_ctrl.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/base/enter_game.h"

namespace cloudstep {

void installNotice() {
    registerCtrl<NoticeCtrl>("notice");
    addEnterHook({.name = "notices", .rank = 90}, [] { ctrl<NoticeCtrl>().showGameNotices(); });
}

}  // namespace cloudstep
