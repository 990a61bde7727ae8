// DayTurn: the one signal that the server's day has turned, for what starts afresh each day. A model or a window
// listens, `addModelEvent(dayTurn().EVENT_DAY_TURNED, [this](std::int64_t) { … })`, instead of keeping a timer of
// its own to midnight.
#pragma once

#include <cstdint>

#include "runtime/event.h"
#include "runtime/timer.h"

namespace cloudstep {

class DayTurn : public Timed<Owner> {
public:
    DayTurn();

    // Fires at the first tick at or after each midnight of the server's clock, once however many midnights that
    // tick passed, with the time at which the new day began: whether the clock ran on past the midnight or was set
    // past it, as after a night in which the device slept. The first setting of the server's clock, as the role's
    // detail makes at the login, turns no day (what came with it is of the server's day already), and no day turns
    // twice, however the clock is set back and forth or the device's time zone moves.
    Event<std::int64_t> EVENT_DAY_TURNED;

private:
    void check();

    // The date of the last day begun, yyyymmdd.
    std::int64_t _date = 0;
    bool _knowsServerDay = false;
};

DayTurn& dayTurn();

}  // namespace cloudstep
