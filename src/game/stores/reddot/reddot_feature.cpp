#include "game/base/enter_game.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installRedDot() {
    registerCtrl<RedDotCtrl>("reddot");
    addWindow<pop_reddot>({.desc = "红点监听", .wtype = VC::SYS_POPUP, .mask = false, .noreport = true});
    addLoad(LoadStep::redDots, [] { ctrl<RedDotCtrl>().reqRedDotData(); });
    addEnterHook(EnterStep::redDots, [] { ctrl<RedDotCtrl>().addEventListeners(); });
}

}  // namespace cloudstep
