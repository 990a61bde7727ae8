/*
 * Connects the god grids to the rest of the game: a main button, the controller, a list request on
 * entering the game, red dots, and a lookup through which the lineup finds the grid serving a
 * position. The lookup reads the model's current list at each call, so an exchange needs no
 * separate update here.
 */
#include "game/base/enter_game.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_reddots.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {
namespace {

// The lineup shows the god grid that serves each of its grids.
GodGridImage godGridServing(GridId lineupGrid) {
    // The first record with this lineup position wins. Before the list has arrived, or if no grid
    // serves the position, the empty image below is returned.
    for (const GodGridRecord& record : model<GodGridModel>().getXianGeItemList()) {
        if (record.lineupIdx != lineupGrid) continue;
        const auto& look = GodGridConst::grid(static_cast<int>(record.idx));
        return {GodGridConst::image(look.Icon), GodGridConst::image(look.NamePicture), static_cast<int>(record.idx)};
    }
    return {};
}

}  // namespace

void installGodGrid() {
    addMainButton(
        {.key = "XingGe", .window = "sys_god_grid_main", .text = "星格", .strip = MainStrip::features, .rank = 40});
    registerCtrl<GodGridCtrl>("godgrid");
    addEnterHook({.name = "xianGeList", .rank = 100}, [] { ctrl<GodGridCtrl>().reqXianGeList(); });
    model<LineupModel>().setGodGridLookup(godGridServing);
    installGodGridRedDots();
}

}  // namespace cloudstep
