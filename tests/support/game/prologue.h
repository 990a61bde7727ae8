// The way of an account without a role from the login screen to the prologue.
#pragma once

#include "game/account/login/login_ctrl.h"
#include "game/base/windows/prologue_windows.h"
#include "support/game/game.h"

namespace cloudstep {

inline void startPrologue(Game& game, const std::string& account) {
    game.waitFor("sys_login");
    ctrl<LoginCtrl>().authLogin(account, "secret");
    game.tap("sys_login/btnAccessServe");
    game.waitFor(sys_xuzhang_pre, 30);
}

}  // namespace cloudstep
