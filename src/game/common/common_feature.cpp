/*
 * Sets up the shared part of the game: installCommon() registers the layout elements and then the
 * tips controller under "tips", while barHooks() is the way to the BarHooks service.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/common_elements.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_windows.h"
#include "game/common/painting/painting_windows.h"
#include "game/common/tips/tips_ctrl.h"

namespace cloudstep {

BarHooks& barHooks() {
    return service<BarHooks>();
}

void installCommon() {
    registerCommonElements();
    registerCtrl<TipsCtrl>("tips");
}

}  // namespace cloudstep
