/*
 * Hooks exclusive equipment into the rest of the game at start-up. Two buttons, on different main
 * strips, open the same window, the aide gets a play built from two daily tasks, and the tips
 * watcher is started when its controller is created. Jumps to the forge are turned into its
 * arguments here.
 */
#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/roster/exclusive/exclusive_tips.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/jump_model.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installExclusive() {
    addMainButton({.key = "ZhuanShu",
                   .window = "sys_exclusive_equip",
                   .text = "专属",
                   .strip = MainStrip::features,
                   .rank = 100,
                   .shownUntil = "YangCheng"});
    addMainButton({.key = "ZhuanShu2",
                   .window = "sys_exclusive_equip",
                   .text = "专属",
                   .strip = MainStrip::cultivation,
                   .rank = 30});
    aidePlays().add(AideType::ZBCuilian, dailyTaskPlay({419001, 419002}));
    registerCtrl("exclusiveTips", [] { watchExclusiveTips(); });

    ctrl<JumpCtrl>().addJumpTarget(sys_exclusive_forge, [](const JumpParam& param) {
        // A zero index gives plain default arguments, so the forge keeps its own default for
        // opIndex instead of being handed a 0.
        return param.index ? ExclusiveForgeArgs{.opIndex = param.index} : ExclusiveForgeArgs{};
    });
}

}  // namespace cloudstep
