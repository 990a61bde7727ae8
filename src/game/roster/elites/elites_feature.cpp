/*
 * Installs the elite collection: two main screen buttons that open the same window, the
 * controller, the red dots and a load step that fetches the collection.
 */
#include "game/base/enter_game.h"
#include "game/roster/elites/elites_ctrl.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

// Defined in elites_reddots.cpp without a header, so both signatures must change together.
void addElitesRedDots();

void installElites() {
    addMainButton({.key = "HaoJie",
                   .window = "sys_permeating_elite",
                   .text = "三界精英",
                   .strip = MainStrip::features,
                   .rank = 130,
                   .shownUntil = "HaoJie2"});
    addMainButton({.key = "HaoJie2",
                   .window = "sys_permeating_elite",
                   .text = "三界精英",
                   .strip = MainStrip::more,
                   .rank = 100});
    registerCtrl<ElitesCtrl>("elites");
    addElitesRedDots();
    addLoad({.name = "elites", .rank = 240}, [] { ctrl<ElitesCtrl>().getCombineInfo(); });
}

}  // namespace cloudstep
