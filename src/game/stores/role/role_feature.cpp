#include "game/base/enter_game.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/user_var_delegate.h"

namespace cloudstep {

void installRole() {
    registerCtrl<RoleCtrl>("role");
    addLoad(LoadStep::levelList, [] { ctrl<RoleCtrl>().reqLevelList(); });
    addLoad(LoadStep::gameSetup, [] { ctrl<RoleCtrl>().reqGetGameSetup(); });
    addLoad(LoadStep::titles, [] { ctrl<RoleCtrl>().reqTitleInfo(); });
    addEnterHook(EnterStep::userVariables, [] { variables().setDelegate(std::make_unique<UserVarDelegate>()); });
}

}  // namespace cloudstep
