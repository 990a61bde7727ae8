/*
 * Walks the meridian window from the lineup: attributes, an upgrade, a skill opened and then
 * raised, and the second page. The steps change the player, so their order decides which popup a
 * tap brings.
 */
#include "game/base/windows/meridian_windows.h"
#include "game/roster/meridian/meridian_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(meridian) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/btnR7");
    tour.stop(sys_meridian_main);
    tour.tap("sys_meridian_main/pnlAttributes");
    tour.stop(pop_meridian_attributes);
    tour.leave(pop_meridian_attributes);
    tour.tap("sys_meridian_main/btnUpMeridian");
    tour.stop(pop_meridian_upgrade);
    tour.tap("pop_meridian_upgrade/btnDown");
    // A single tap on btnDown brings two windows in turn, and the tour itself leaves only the
    // second.
    tour.stop(pop_meridian_through, {}, 0.3);
    tour.stop(pop_meridian_level, {}, 3);
    tour.leave(pop_meridian_level);
    tour.tap("sys_meridian_main/pnlSkill1");
    tour.stop(pop_meridian_open);
    tour.tap("pop_meridian_open/btnActivation");
    // The panel tapped before led to pop_meridian_open; once activated, it leads to
    // pop_meridian_skill_up.
    tour.tap("sys_meridian_main/pnlSkill1");
    tour.stop(pop_meridian_skill_up);
    tour.leave(pop_meridian_skill_up);
    tour.tap("sys_meridian_main/btnRight");
    tour.stop(sys_meridian_main, "second");
    tour.tap("sys_meridian_main/pnlRole");
    tour.stop(pop_meridian_attributes, "map", 1.5);
}

}  // namespace cloudstep
