/*
 * Walks the runes windows from the main screen to learning, then through one slot of the line-up
 * to raising quality, upgrading and replacing.
 */
#include "game/base/windows/runes_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(runes) {
    tour.enter("veteran");
    tour.tap("sys_main/btnYangCheng");
    tour.tap("sys_main/btnZhenYuan2");
    tour.wait(1);
    tour.tap("sys_runes/btnMore#2");
    tour.stop(sys_runes);
    tour.tap("sys_runes/imgBtn2");
    tour.stop(sys_runes, "recycle");

    tour.tap("sys_runes/btnNingYuan");
    tour.tap("sys_runes_learn/btnAuto10");
    // Given seconds, a stop waits just these and does not look for motions to settle.
    tour.stop(sys_runes_learn, {}, 3.5);
    tour.visit(pop_runes_full_tips);

    tour.tap("sys_runes_learn/btnEquip");
    tour.tap("sys_lineup/pnlRabbet2/btnAdd");
    tour.stop(pop_runes_equipped);
    tour.tap("pop_runes_equipped/btnUpQuality");
    tour.stop(pop_runes_up_quality);
    tour.leave(pop_runes_up_quality);

    // Each branch from pop_runes_equipped starts at the slot again, once the windows of the last
    // one are closed.
    tour.tap("sys_lineup/pnlRabbet2/btnAdd");
    tour.tap("pop_runes_equipped/btnUpgrade");
    tour.tap("sys_runes_upgrade/btnAutoAdd");
    tour.stop(sys_runes_upgrade);
    tour.tap("sys_runes_upgrade/btnClose");

    tour.tap("sys_lineup/pnlRabbet2/btnAdd");
    tour.tap("pop_runes_equipped/btnReplace");
    tour.stop(sys_runes_choose);
}

}  // namespace cloudstep
