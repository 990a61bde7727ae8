/*
 * Connects the shared result windows to the battle: registers the FUBEN victory unit and supplies
 * the open and close hooks. Closing tries both windows, since either may be showing.
 */
#include "game/base/windows/result_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installResult() {
    resultUnits().victory.add(GAME_TYPED::FUBEN, unit_fuben_win);
    settlements().openSharedResult = [] { openJieSuanView(); };
    settlements().closeSharedResult = [] {
        for (const std::string& result : {firstInstance(pop_fuben_failure), firstInstance(pop_fuben_win)}) {
            if (viewMgr().findShowUI(result)) viewMgr().closeUI(result);
        }
    };
}

}  // namespace cloudstep
