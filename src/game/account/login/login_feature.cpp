/*
 * Ties the login to the rest of the client: it registers the controllers, lends the role feature
 * the server id and adds hooks for entering the game. The hooks' ranks rise from closing the
 * windows, through the two SDK reports, to releasing the prologue.
 */
#include "game/account/login/login_ctrl.h"
#include "game/account/login/login_model.h"
#include "game/account/login/login_windows.h"
#include "game/account/login/sdk/sdk.h"
#include "game/account/login/update/update_windows.h"
#include "game/base/enter_game.h"
#include "game/base/windows/prologue_windows.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/role/role_hooks.h"
#include "ui/cache_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void closeLoginWindows() {
    for (const std::string_view name : {sys_login.name, pop_load_data.name, sys_xuzhang_pre.name})
        viewMgr().closeUI(name);
}

void releasePrologue() {
    // Only onCreateNewRole preloads these resources, so a returning role has none to release.
    if (ctrl<LoginCtrl>().isFirstCreateRole()) timer().after(5, [] { cacheMgr().releaseRes("xu_zhang_pre"); });
}

}  // namespace

void installLogin() {
    registerCtrl<LoginCtrl>("login");
    // The id is looked up at each call, since no server has been chosen when this is installed.
    service<RoleHooks>().getServerId = [] { return model<LoginModel>().getServerId(); };
    registerCtrl("sdk", [] { sdk(); });

    addEnterHook({.name = "closeLogin", .rank = 50}, [] { closeLoginWindows(); });
    addEnterHook({.name = "sdkStatistics", .rank = 80}, [] { ctrl<LoginCtrl>().onSdkStaticsAction(); });
    addEnterHook({.name = "sdkRoleData", .rank = 110}, [] { ctrl<LoginCtrl>().onEnterGame(); });
    addEnterHook({.name = "releasePrologue", .rank = 130}, [] { releasePrologue(); });
    // The homeland events' floating countdowns keep off the login and update screens.
    for (const std::string_view screen : {sys_login.name, sys_update.name, sys_unpack.name})
        floatingCountdownCovers().add(screen);
}

}  // namespace cloudstep
