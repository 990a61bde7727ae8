#include "runtime/day_turn.h"

#include <algorithm>

#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {

// A look at the clock each tick: a timer to midnight would miss a setting of the server's clock, which moves no timer.
DayTurn::DayTurn() {
    const Time& clock = serverTime();
    _clockSet = clock.getSetCount();
    _nextDayMs = clock.getDayTime(24) * 1000;
    timerRepeats(0, [this] { check(); });
}

// The midnight awaited is the one after the moment the clock was set to; a clock set back keeps the one awaited, so
// that no day turns twice.
void DayTurn::follow() {
    const Time& clock = serverTime();
    _clockSet = clock.getSetCount();
    const std::int64_t setTo = clock.getSetMilliTime();
    const std::int64_t second = (setTo - (setTo % 1000 + 1000) % 1000) / 1000;
    _nextDayMs = std::max(_nextDayMs, clock.getDayTime(24, 0, 0, second) * 1000);
}

void DayTurn::check() {
    const Time& clock = serverTime();
    if (clock.getSetCount() != _clockSet) follow();
    if (clock.getMilliTime() < _nextDayMs) return;
    const std::int64_t now = clock.getTime();
    _nextDayMs = clock.getDayTime(24, 0, 0, now) * 1000;
    EVENT_DAY_TURNED.fire(clock.getDayTime(0, 0, 0, now));
}

DayTurn& dayTurn() {
    return service<DayTurn>();
}

}  // namespace cloudstep
