/*
 * Stops at the main screen by day and by night for a veteran, and by day for a novice raised to
 * level 22. Each hour is set through setHour, which moves the server clock before it fires the
 * event, so that the redraw finds the new hour.
 */
#include "game/base/windows/main_windows.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "runtime/server_time.h"
#include "standin/features/role.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

void setHour(int hour) {
    serverTime().setSystemTime(serverTime().getDayTime(hour) * 1000);
    // The main screen draws its scene anew, for the hour, along with the leader's figure.
    model<ChengXianModel>().EVENT_ROAD_LOADED.fire();
}

}  // namespace

TOUR(main) {
    tour.enter("veteran");
    setHour(10);
    tour.stop(sys_main, {}, 4);
    tour.tap("sys_main/btnYangCheng");
    tour.stop(sys_main, "cultivation");
    tour.tap("sys_main/btnGengDuo");
    setHour(21);
    tour.stop(sys_main, "night");
}

TOUR(main_young) {
    standin::Player& player = tour.enter("novice");
    tour.serve([&] { standin::raiseLevelTo(player, 22); });
    // Reaching level 22 brings up this popup, which is closed so that it does not lie over the
    // main screen at the stop.
    tour.waitFor("pop_system_open");
    viewMgr().closePopView();
    viewMgr().showUI(sys_main);
    setHour(10);
    tour.stop(sys_main, "young", 4);
}

}  // namespace cloudstep
