#include "support/game/homeland_steps.h"

namespace cloudstep {

void openBrewery(Driver& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnNiangJiu");
    game.waitFor("sys_makebrew/btnMake");
}

}  // namespace cloudstep
