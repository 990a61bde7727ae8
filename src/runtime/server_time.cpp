/*
 * Derives the current time from one recorded pair: a server time and the boot clock's reading at
 * that moment. Reading the time adds what the boot clock has counted since, and setSystemTime
 * replaces the pair. Calendar methods turn seconds into local fields through localFields and back
 * through makeTime, both using the Clock's zone offset instead of the C library's time zone. The
 * free functions below split, print and parse plain counts of seconds and use no clock.
 */
#include "runtime/server_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/clock.h"
#include "platform/services.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// A remainder that is never negative for a positive divisor: for -1 and 1000, -1 % 1000 is -1,
// plus 1000 is 999.
std::int64_t floorMod(std::int64_t value, std::int64_t divisor) {
    return (value % divisor + divisor) % divisor;
}

std::tm localFields(const Clock& clock, std::int64_t time) {
    // Keeps a wild time from the server inside what the calendar functions can hold.
    constexpr std::int64_t kLimit = std::int64_t{1} << 50;
    time = std::clamp(time, -kLimit, kLimit);
    // The offset is added first and the sum read as UTC, so gmtime_r yields local fields.
    // tm_gmtoff is then set so that strftime can print the zone's offset.
    const int offset = clock.zoneOffset(time);
    const std::time_t shifted = time + offset;
    std::tm fields{};
    gmtime_r(&shifted, &fields);
    fields.tm_gmtoff = offset;
    return fields;
}

}  // namespace

// _clock is declared before the two times, so it is bound when their initialisers read it.
Time::Time()
    : _clock(service<Clock>()), _recServerTime(_clock.wallMs() / 1000 * 1000), _recLocalTime(_clock.sinceBootMs()) {}

void Time::setSystemTime(std::int64_t serverMs) {
    // Both halves of the pair must change together, since getMilliTime measures from the one to
    // the other.
    _recServerTime = serverMs;
    _recLocalTime = _clock.sinceBootMs();
    ++_setCount;
}

// The server's clock runs on while the device sleeps.
std::int64_t Time::getMilliTime() const {
    return _recServerTime + std::llround(_clock.sinceBootMs() - _recLocalTime);
}

std::int64_t Time::getTime() const {
    const std::int64_t ms = getMilliTime();
    // Floors instead of cutting towards zero, so -1 ms belongs to second -1: (-1 - 999) / 1000.
    return (ms - floorMod(ms, 1000)) / 1000;
}

std::int64_t Time::getTimeRoundedUp() const {
    const std::int64_t ms = getMilliTime();
    const std::int64_t intoSecond = floorMod(ms, 1000);
    // 5000 ms gives 5 and 5001 ms gives 6.
    return (ms - intoSecond) / 1000 + (intoSecond != 0 ? 1 : 0);
}

Date Time::getTimeDate(Moment time) const {
    const std::tm fields = localFields(_clock, time.value_or(getTime()));
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,     fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     fields.tm_wday + 1, fields.tm_yday + 1};
}

// The weekday and day of the year in the date are ignored. Suppose the offset goes from 3600 to
// 7200 at T, and the local fields read as UTC give T+1800. The first lookup says 7200, the second,
// at T-5400, says 3600, and the result is T-1800.
std::int64_t Time::makeTime(const Date& date) const {
    std::tm fields{};
    fields.tm_year = date.year - 1900;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.min;
    fields.tm_sec = date.sec;
    const std::int64_t local = timegm(&fields);
    // Asked twice, since the offset may change between the guess and the time itself.
    return local - _clock.zoneOffset(local - _clock.zoneOffset(local));
}

// Goes through the calendar instead of adding seconds to midnight, so a day on which the zone's
// offset changes still gives the clock time asked for.
std::int64_t Time::getDayTime(int hour, int minute, int second, Moment time) const {
    const Date date = getTimeDate(time);
    return makeTime({date.year, date.month, date.day, hour, minute, second});
}

std::string Time::getTimeStr(std::string_view pattern, Moment time) const {
    const std::tm fields = localFields(_clock, time.value_or(getTime()));
    std::string text(pattern.size() * 16 + 1, '\0');
    // strftime returns 0 when the result does not fit, which leaves the text empty. The pattern is
    // copied because a string_view need not end in a zero byte.
    text.resize(std::strftime(text.data(), text.size(), std::string(pattern).c_str(), &fields));
    return text;
}

Time& serverTime() {
    return service<Time>();
}

// The day count is cut towards zero while the smaller parts are floored. 90061 gives 1 day and
// 1:01:01.
DaySplit secToDay(std::int64_t seconds) {
    return {seconds / kSecondsPerDay, static_cast<int>(floorMod(seconds, kSecondsPerDay) / kSecondsPerHour),
            static_cast<int>(floorMod(seconds, kSecondsPerHour) / kSecondsPerMinute),
            static_cast<int>(floorMod(seconds, kSecondsPerMinute))};
}

std::string countdownText(std::int64_t seconds, std::string_view pattern) {
    struct Unit {
        std::string_view marker;
        std::int64_t length;
        int digits;
    };
    // Must run from the largest unit to the smallest, as each one passes its remainder on.
    constexpr Unit units[] = {{"%d", kSecondsPerDay, 1},
                              {"%D", kSecondsPerDay, 2},
                              {"%H", kSecondsPerHour, 2},
                              {"%M", kSecondsPerMinute, 2},
                              {"%S", 1, 2}};

    std::string text(pattern);
    std::int64_t left = std::max<std::int64_t>(seconds, 0);
    for (const Unit& unit : units) {
        // A unit missing from the pattern takes nothing, so its share stays for the next: 90061
        // seconds read 25:01:01 by "%H:%M:%S", but 1 and 01:01:01 with "%d" in front.
        if (pattern.find(unit.marker) == std::string_view::npos) continue;
        text = replaceText(text, unit.marker, fmt::format("{:0{}}", left / unit.length, unit.digits));
        left %= unit.length;
    }
    return text;
}

std::optional<std::int64_t> parseTimeOfDay(std::string_view text) {
    static constexpr std::array<std::int64_t, 3> kUnits{kSecondsPerHour, kSecondsPerMinute, 1};
    const std::vector<std::string> pieces = splitText(text, ":");
    // Empty text is one empty piece, which parseInteger refuses below; a fourth piece is refused
    // here.
    if (pieces.size() > kUnits.size()) return std::nullopt;
    std::int64_t seconds = 0;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const std::optional<std::int64_t> value = parseInteger(pieces[at]);
        if (!value) return std::nullopt;
        // "20:30" adds 20 * 3600 and 30 * 60, giving 73800. Pieces are not held to a clock's
        // range, so "24:00" gives 86400.
        seconds += *value * kUnits[at];
    }
    return seconds;
}

}  // namespace cloudstep
