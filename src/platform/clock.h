// Clock: the machine's time and time zone. Everything reads time through service<Clock>(), so that
// a test can put a ManualClock in its place.
#pragma once

#include <cstdint>

namespace cloudstep {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds from an arbitrary start; never goes back. It stands still while the machine sleeps, as the frames,
    // the timers and the sounds do.
    virtual double nowMs() const;
    // Milliseconds from an arbitrary start that count the time the machine slept too: for spans that the world
    // outside lives through, such as the server's clock and a link's silence.
    virtual double sinceBootMs() const;
    // Milliseconds since the epoch, as the device believes.
    virtual std::int64_t wallMs() const;
    // Seconds that local time is ahead of UTC at that moment.
    virtual int zoneOffset(std::int64_t epochSeconds) const;
};

// A clock that moves only when told to. It starts on Monday 2024-06-03 at 12:00 in UTC+8.
class ManualClock : public Clock {
public:
    double nowMs() const override { return _nowMs; }
    double sinceBootMs() const override { return _nowMs + _asleepMs; }
    std::int64_t wallMs() const override { return _wallStartMs + static_cast<std::int64_t>(sinceBootMs()); }
    int zoneOffset(std::int64_t) const override { return _zoneOffset; }

    void advance(double seconds) { _nowMs += seconds * 1000; }
    // The machine sleeps that long: the wall clock and the time since the boot move on, the steady clock stands.
    void sleep(double seconds) { _asleepMs += seconds * 1000; }
    void setWallMs(std::int64_t ms) { _wallStartMs = ms - static_cast<std::int64_t>(sinceBootMs()); }
    void setZoneOffset(int seconds) { _zoneOffset = seconds; }
    // The wall clock at that time of the day it starts on, in UTC+8.
    void setTimeOfDay(int hour, int minute, int second = 0) {
        setWallMs(kStartWallMs + ((hour - 12) * 3600LL + minute * 60LL + second) * 1000);
    }

private:
    static constexpr std::int64_t kStartWallMs = 1'717'387'200'000;

    double _nowMs = 0;
    double _asleepMs = 0;
    std::int64_t _wallStartMs = kStartWallMs;
    int _zoneOffset = 8 * 3600;
};

}  // namespace cloudstep
