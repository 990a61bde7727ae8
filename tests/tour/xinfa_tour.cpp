/*
 * Goes from the line-up through a xinfa's description and effect to the change window, and from
 * there to sys_xinfa_get, which is pictured again after its list is dragged.
 */
#include "game/base/windows/xinfa_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(xinfa) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/pnlXinFa");
    tour.stop(pop_xinfa_des);
    tour.tap("pop_xinfa_des/pnlTouch");
    tour.stop(pop_xinfa_effect);
    // The effect is closed first because the next tap is on the description that opened it.
    tour.leave(pop_xinfa_effect);
    tour.tap("pop_xinfa_des/btnChange");
    tour.tap("sys_xinfa_change/btnItem1");
    tour.stop(sys_xinfa_change);

    tour.tap("sys_xinfa_change/btnGet");
    tour.stop(sys_xinfa_get);
    tour.tap("sys_xinfa_get/pnlSkill");
    tour.stop(pop_xinfa_all_effect);
    tour.leave(pop_xinfa_all_effect);
    tour.tap("sys_xinfa_get/btnGo1");
    tour.stop(pop_xinfa_get, {}, 2.2);
    tour.tap("pop_xinfa_get/btnClose");
    tour.drag("sys_xinfa_get/listView", {0, 380}, 2);
    tour.stop(sys_xinfa_get, "later");
    tour.visit(pop_xinfa_select, {.index = BattlePosition(1)});
}

}  // namespace cloudstep
