/*
 * Registers the controller, queues the load step that fetches the day's data through it, and
 * installs the badge rules.
 */
#include "game/base/enter_game.h"
#include "game/challenges/lundao/lundao_ctrl.h"
#include "game/challenges/lundao/lundao_reddots.h"

namespace cloudstep {

void installLunDao() {
    registerCtrl<LunDaoCtrl>("lundao");
    addLoad({.name = "lundao", .rank = 420}, [] { ctrl<LunDaoCtrl>().getData(); });
    installLunDaoRedDots();
}

}  // namespace cloudstep
