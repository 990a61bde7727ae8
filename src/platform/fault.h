// How errors travel: thrown with a name, caught at the frame, timer, touch and packet boundaries, and reported.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cloudstep {

// Something the program relies on is missing or malformed: a widget, a row, a field.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwFault(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throwFault(format, fmt::make_format_args(args...));
}

// Tells every FaultListener of this thread, or standard error when there is none, and goes on.
void reportFault(std::string_view text);

// Hears the faults reported on its thread for as long as it exists.
class FaultListener {
public:
    explicit FaultListener(std::function<void(std::string_view)> onFault);
    ~FaultListener();
    FaultListener(const FaultListener&) = delete;
    FaultListener& operator=(const FaultListener&) = delete;

private:
    friend void reportFault(std::string_view text);

    std::function<void(std::string_view)> _onFault;
    FaultListener* _next;
};

void reportCaught(std::string_view boundary, const std::exception& error);

// Runs `work`; what it throws is reported under the boundary's name. False when it threw.
template <class Work>
bool contain(std::string_view boundary, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        reportCaught(boundary, error);
        return false;
    }
}

}  // namespace cloudstep
