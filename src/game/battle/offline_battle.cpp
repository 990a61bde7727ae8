/*
 * Starts a battle and its test buttons on a manager kept as a service, so that both outlive the
 * call.
 */
#include "game/battle/offline_battle.h"

#include "game/battle/battle_mgr.h"
#include "platform/services.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

struct OfflineBattle {
    // Declared before the manager, which is built with it and destroyed first.
    IllustratedBattleListener listener;
    Manager manager{listener, viewMgr().getMapLayer()};
};

}  // namespace

void startOfflineBattle() {
    Manager& manager = service<OfflineBattle>().manager;
    manager.startBattle();
    manager.showTestBtns();
}

}  // namespace cloudstep
