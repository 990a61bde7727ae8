/*
 * Asks the system anew at each call and keeps nothing, so calls need no order.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace cloudstep {

double Clock::nowMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Clock::sinceBootMs() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1'000'000;
}

std::int64_t Clock::wallMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::zoneOffset(std::int64_t epochSeconds) const {
    const auto moment = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC, daylight saving included, so UTC+8 gives 28800; a time
    // that cannot be converted counts as UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace cloudstep
