/*
 * Registers the daofa feature with the main screen, the daily plays and the controllers.
 */
#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installDaofa() {
    // Both buttons open the same window under different keys and strips; this one carries a
    // `shownUntil` bound, the second has none.
    addMainButton({.key = "JueJi",
                   .window = "sys_daofa_main",
                   .text = "道法",
                   .strip = MainStrip::features,
                   .rank = 20,
                   .shownUntil = "YangCheng"});
    addMainButton(
        {.key = "JueJi2", .window = "sys_daofa_main", .text = "道法", .strip = MainStrip::cultivation, .rank = 20});
    aidePlays().add(AideType::Dunwu, dailyTaskPlay({409001, 409002}));
    DaofaModel::relayBagChanges();
    registerCtrl<DaofaCtrl>("daofa");
}

}  // namespace cloudstep
