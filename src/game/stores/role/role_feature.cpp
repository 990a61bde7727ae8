/*
 * Registers the role controller, adds loads that fetch the trial levels, settings and titles, and
 * adds an enter hook that gives the variable store its delegate.
 */
#include "game/base/enter_game.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/user_var_delegate.h"

namespace cloudstep {

void installRole() {
    registerCtrl<RoleCtrl>("role");
    addLoad({.name = "levelList", .rank = 160}, [] { ctrl<RoleCtrl>().reqLevelList(); });
    addLoad({.name = "gameSetup", .rank = 280}, [] { ctrl<RoleCtrl>().reqGetGameSetup(); });
    addLoad({.name = "titles", .rank = 300}, [] { ctrl<RoleCtrl>().reqTitleInfo(); });
    addEnterHook({.name = "userVariables", .rank = 20},
                 [] { variables().setDelegate(std::make_unique<UserVarDelegate>()); });
}

}  // namespace cloudstep
