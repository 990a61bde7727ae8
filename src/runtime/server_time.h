// Time: the game server's clock, and calendar arithmetic in the device's time zone. Times are
// seconds since the epoch unless a name says otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

class Clock;

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 86400;

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    // 1 is Sunday.
    int wday = 0;
    // 1 is the first of January.
    int yday = 0;
};

struct DaySplit {
    std::int64_t day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const DaySplit&) const = default;
};

class Time {
public:
    // A time, or now.
    using Moment = std::optional<std::int64_t>;

    // Follows the device's clock until it is told the server's.
    Time();

    void setSystemTime(std::int64_t serverMs);
    // Whether the server's time was told, or the clock still follows the device's; and the last time told.
    bool followsServer() const { return _setCount > 0; }
    std::int64_t getSetMilliTime() const { return _recServerTime; }
    std::int64_t getMilliTime() const;
    // When the server's clock reads that millisecond, on the device's clock that counts sleep (Clock::sinceBootMs).
    double sinceBootMsAt(std::int64_t serverMs) const {
        return _recLocalTime + static_cast<double>(serverMs - _recServerTime);
    }
    std::int64_t getTime() const;
    // In whole seconds rounded up: a second once begun counts whole, so that what falls due at t is due all through
    // the second before it.
    std::int64_t getTimeRoundedUp() const;

    Date getTimeDate(Moment time = {}) const;
    // The time of a local date; fields out of range roll over.
    std::int64_t makeTime(const Date& date) const;
    // That clock time on the day of `time`; hour 24 is the start of the next day.
    std::int64_t getDayTime(int hour = 0, int minute = 0, int second = 0, Moment time = {}) const;
    // Local time by a strftime pattern. For a duration use countdownText.
    std::string getTimeStr(std::string_view pattern = "%c", Moment time = {}) const;
    std::int64_t diffTime(std::int64_t later, Moment earlier = {}) const { return later - earlier.value_or(getTime()); }

private:
    Clock& _clock;
    std::int64_t _recServerTime = 0;
    double _recLocalTime = 0;
    std::uint64_t _setCount = 0;
};

Time& serverTime();

// Hours, minutes and seconds are never negative: -1 gives 0 days and 23:59:59.
DaySplit secToDay(std::int64_t seconds);

// Seconds since midnight of a time of day written "hh:mm:ss"; a missing piece counts 0, so "20:30" is half past
// eight. Nothing when a piece is not a whole number.
std::optional<std::int64_t> parseTimeOfDay(std::string_view text);

// A duration by a pattern of %d (days), %D (days, two digits), %H, %M and %S (two digits each). The largest unit in
// the pattern takes all that is above it; less than nothing reads as zero.
std::string countdownText(std::int64_t seconds, std::string_view pattern = "%H:%M:%S");

}  // namespace cloudstep
