/*
 * Reaches the homeland's screens by tapping, each step waiting for a widget of the screen it ends
 * on. The steps build on enterHomeland(), which needs the bottom bar to be tappable.
 */
#include "support/game/homeland_steps.h"

#include <fmt/format.h>

namespace cloudstep {

void enterHomeland(Driver& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
}

void visitFriendsHomeland(Driver& game, std::string_view friendName) {
    enterHomeland(game);
    visitFromSidebar(game, friendName);
}

void visitFromSidebar(Driver& game, std::string_view friendName) {
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap(fmt::format("sys_xuanjing/pnlTiao@{}/btn_see", friendName));
    game.waitFor("sys_xuanjing/pnlFriendUI");
    game.wait(1);
}

// The button is tried before each drag, so a map that already shows it is not moved. Four drags of
// 150 shift it by 600 at most.
void showPillPavilion(Driver& game) {
    enterHomeland(game);
    game.wait(1.5);
    // The pill pavilion stands behind the storehouse button until the map is moved a little.
    for (int drags = 0; drags < 4 && !game.canTap("sys_xuanjing/btnLianDan"); ++drags)
        game.drag("sys_xuanjing/pnlAll", {-150, 0});
}

void openBrewery(Driver& game) {
    enterHomeland(game);
    game.tap("sys_xuanjing/btnNiangJiu");
    game.waitFor("sys_makebrew/btnMake");
}

}  // namespace cloudstep
