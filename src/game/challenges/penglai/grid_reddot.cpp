/*
 * Lights the hub's grid button while the system is open and its counter has free fights left. The
 * rule runs once when the watch starts and again on each change of that one counter.
 */
#include "game/challenges/penglai/grid_reddot.h"

#include "game/challenges/penglai/penglaixianyu_config.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

NumberType fightsCounterGridReddot() {
    return NumberType{config<PhoenixSingRow>().at(3).timesId};
}

void gridRd() {
    // A closed system or a missing counter turns the badge off, so a badge lit earlier does not
    // linger.
    const bool open = model<OpenModel>().systemIsOpen(systemOf("btnJiGuanDongs", sys_baigujiguandong.name));
    const NumberInfo* fights = model<NumberModel>().getNumberInfoByType(fightsCounterGridReddot());
    redDots().setRedDot(redDots().idOf(sys_penglaixianyu.name, "btnJiGuanDongs"),
                        open && fights && fights->freeNumber > 0);
    redDots().sendUpEvent();
}

}  // namespace

void watchGridBadge() {
    redDotRules().watch([] {
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            // Other counters share this event and are ignored.
            if (info.numberType == fightsCounterGridReddot()) gridRd();
        });
        gridRd();
    });
}

}  // namespace cloudstep
