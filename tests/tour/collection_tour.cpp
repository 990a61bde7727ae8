/*
 * Two independent tours of the veteran's collections, one through titles and one through the
 * atlas. Both start from the main window, where btnGengDuo has to be tapped before the button they
 * want.
 */
#include "game/base/windows/handbook_windows.h"
#include "game/stores/role/role_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(titles) {
    tour.enter("veteran");
    tour.tap("sys_main/btnGengDuo");
    tour.tap("sys_main/btnChengHao");
    tour.stop(sys_title, "bare");
    tour.tap("sys_title/@斩妖先锋");
    tour.stop(pop_detailed_display);
    tour.leave(pop_detailed_display);
    tour.tap("sys_title/@百炼成钢");
    tour.stop(pop_detailed_nodisplay);
    tour.leave(pop_detailed_nodisplay);
    // The tour began with no title worn, so wearing one from here changes what the second stop at
    // sys_title shows.
    tour.tap("sys_title/btnNoTitle");
    tour.stop(sys_wear);
    tour.tap("sys_wear/btnUse");
    tour.stop(sys_title, {}, 3);
}

TOUR(handbook) {
    tour.enter("veteran");
    tour.tap("sys_main/btnGengDuo");
    tour.tap("sys_main/btnDianShen");
    tour.stop(sys_sanjie_atlas);
    // The button is a std::string so that a literal can be joined to it: "btnXinfa" becomes
    // "sys_sanjie_atlas/btnXinfa". Its partner is the window that tap must open.
    const std::pair<std::string, std::string_view> displays[]{{"btnDaoyou", sys_daoyoupu_display},
                                                              {"btnXinfa", sys_xinfapu_display},
                                                              {"btnDaofa", sys_daofapu_display},
                                                              {"btnShenbing", sys_shenbingpu_display},
                                                              {"btnFuwen", sys_fuwenpu_display}};
    for (const auto& [button, window] : displays) {
        tour.tap("sys_sanjie_atlas/" + button);
        tour.stop(window);
        tour.leave(window);
    }
}

}  // namespace cloudstep
