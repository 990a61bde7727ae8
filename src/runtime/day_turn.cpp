#include "runtime/day_turn.h"

#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

std::int64_t dayOf(const Time& clock, std::int64_t milliseconds) {
    return clock.getDayTime(0, 0, 0, (milliseconds - (milliseconds % 1000 + 1000) % 1000) / 1000);
}

}  // namespace

// A look at the clock each tick: a timer to midnight would miss a setting of the server's clock, which moves no timer.
DayTurn::DayTurn() {
    const Time& clock = serverTime();
    _knowsServerDay = clock.followsServer();
    _day = clock.getDayTime();
    timerRepeats(0, [this] { check(); });
}

// The day of the device's clock, until the server's is told, is no day of the server's: the first setting takes the
// day of the moment set to as the one that has begun. From then on the day turns whenever the server's day is later
// than the last one begun, whether time ran on to it or the clock was set to it; a clock set back keeps the day
// begun, so that no day turns twice.
void DayTurn::check() {
    const Time& clock = serverTime();
    if (!_knowsServerDay && clock.followsServer()) {
        _knowsServerDay = true;
        _day = dayOf(clock, clock.getSetMilliTime());
    }
    const std::int64_t today = clock.getDayTime();
    if (today <= _day) return;
    _day = today;
    EVENT_DAY_TURNED.fire(today);
}

DayTurn& dayTurn() {
    return service<DayTurn>();
}

}  // namespace cloudstep
