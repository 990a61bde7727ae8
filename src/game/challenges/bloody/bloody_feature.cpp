#include "game/base/enter_game.h"
#include "game/base/guide.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/bloody/bloody_ctrl.h"
#include "game/challenges/bloody/bloody_windows.h"

namespace cloudstep {

void installBloody() {
    registerCtrl<BloodyCtrl>("bloody");
    addLoad(LoadStep::bloody, [] { ctrl<BloodyCtrl>().getData(); });
    resultUnits().victory.add(GAME_TYPED::BLOODY, unit_bloody_win);
    service<GuideHosts>().hasBloodyStageData = [] { return model<BloodyModel>().getStageDate() != nullptr; };
}

}  // namespace cloudstep
