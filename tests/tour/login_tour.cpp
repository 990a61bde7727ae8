/*
 * Walks what comes before the game proper: signing in, choosing a server, loading, and the opening
 * movie of a new account. The routes begin at the login window instead of entering as a ready
 * player, so each clears the pop-up windows first and then types the account itself.
 */
#include "game/account/login/login_windows.h"
#include "pb/number.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(login) {
    viewMgr().closePopView();
    tour.type("sys_login/editAccount", "veteran");
    tour.type("sys_login/editPassword", "secret");
    tour.stop(sys_login, "account");
    tour.tap("sys_login/btnAccessGame");
    tour.stop(sys_login);

    tour.tap("sys_login/btnSwitchover");
    tour.stop(pop_server, "own");
    tour.tap("pop_server/@即将开启");
    tour.stop(pop_server, "coming");
    tour.tap("pop_server/@1-30区");
    tour.stop(pop_server);
    tour.leave(pop_server);

    // Set before the tap that asks for it: the late answer keeps the loading window up long enough
    // to be pictured.
    tour.server().delay(M_Number::getNumberInfo, 5);
    tour.tap("sys_login/btnAccessServe");
    tour.stop(pop_load_data, {}, 0.5);
}

// Windows that the game itself does not open.
TOUR(spare) {
    viewMgr().closePopView();
    tour.type("sys_login/editAccount", "veteran");
    tour.type("sys_login/editPassword", "secret");
    tour.tap("sys_login/btnAccessGame");
    tour.tap("sys_login/btnSwitchover");
    tour.tap("pop_server/btn_item1@35区");
    tour.visit(pop_server_old);
    tour.leave(pop_server_old);

    viewMgr().showUI(sys_load);
    // The window is shown first and then told its progress; 0.637 leaves the bar partly filled, so
    // that both its parts can be seen.
    viewMgr().updateData(sys_load, LoadFraction{.fraction = 0.637});
    tour.stop(sys_load);
    tour.leave(sys_load);
    tour.visit(sys_announcement);
}

TOUR(opening) {
    viewMgr().closePopView();
    tour.type("sys_login/editAccount", "newcomer");
    tour.type("sys_login/editPassword", "secret");
    tour.tap("sys_login/btnAccessGame");
    tour.tap("sys_login/btnAccessServe");
    // The newcomer account goes on to the movie, which still counts as part of the login window.
    tour.stop(sys_login, "movie", 6);
}

}  // namespace cloudstep
