/*
 * Registers the guide's controller and puts it behind guide(), has getGuide() called when the game
 * is entered, and lets the touch hooks ask whether a guide is shown.
 */
#include "engine/widgets/touch_hooks.h"
#include "game/base/enter_game.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/hub/guide/guide_ctrl.h"

namespace cloudstep {

void installGuide() {
    registerCtrl<GuideCtrl>("guide");
    setGuide([]() -> Guide& { return ctrl<GuideCtrl>(); });
    addEnterHook({.name = "guide", .rank = 40}, [] { guide().getGuide(); });

    service<TouchHooks>().isInGuide = [] { return guide().getIsInGuide(); };
}

}  // namespace cloudstep
