#include "runtime/day_turn.h"

#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The date of a time, as a number that grows with the calendar: a device carried into another time zone begins no
// date twice, where the moment a day began moves with the zone.
std::int64_t dateOf(const Time& clock, Time::Moment time = {}) {
    const Date date = clock.getTimeDate(time);
    return (std::int64_t{date.year} * 100 + date.month) * 100 + date.day;
}

}  // namespace

// A look at the clock each tick: a timer to midnight would miss a setting of the server's clock, which moves no timer.
DayTurn::DayTurn() {
    const Time& clock = serverTime();
    _knowsServerDay = clock.followsServer();
    _date = dateOf(clock);
    timerRepeats(0, [this] { check(); });
}

// The day of the device's clock, until the server's is told, is no day of the server's: the first setting takes the
// day of the moment set to as the one that has begun. From then on the day turns whenever the server's date is later
// than the last one begun, whether time ran on to it, the clock was set to it or the device's time zone moved on to
// it; a clock set back, or a zone moved back, keeps the day begun, so that no day turns twice.
void DayTurn::check() {
    const Time& clock = serverTime();
    if (!_knowsServerDay && clock.followsServer()) {
        _knowsServerDay = true;
        const std::int64_t setTo = clock.getSetMilliTime();
        _date = dateOf(clock, (setTo - (setTo % 1000 + 1000) % 1000) / 1000);
    }
    const std::int64_t now = clock.getTime();
    const std::int64_t today = dateOf(clock, now);
    if (today <= _date) return;
    _date = today;
    EVENT_DAY_TURNED.fire(clock.getDayTime(0, 0, 0, now));
}

DayTurn& dayTurn() {
    return service<DayTurn>();
}

}  // namespace cloudstep
