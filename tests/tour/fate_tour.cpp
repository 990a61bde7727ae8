/*
 * Opens the fate details from the lineup, then the fate screen with its detail view and back, and
 * last shows the tip popup directly for FateSlot(1), without looking for a widget that leads to
 * it.
 */
#include "game/base/windows/yuanfen_windows.h"
#include "game/roster/lineup/fate_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(fate) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/pnlYuanTouch");
    tour.stop(pop_lineup_yuanfen_details);
    tour.leave(pop_lineup_yuanfen_details);
    tour.tap("sys_lineup/btnR6");
    tour.tap("sys_yuanfen/imgRW2/p1");
    tour.stop(sys_yuanfen);
    tour.tap("sys_yuanfen/btnDetail");
    tour.stop(sys_yuanfen, "detail");
    tour.tap("sys_yuanfen/btnBack");
    tour.visit(pop_yuanfen_tip, {.index = FateSlot(1)});
}

}  // namespace cloudstep
