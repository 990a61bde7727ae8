#include "ui/press_lock.h"

#include "runtime/timer.h"

namespace cloudstep {

PressLock::PressLock(const Owner& owner, std::string_view name, double seconds)
    : _owner(owner), _name(name), _seconds(seconds) {}

bool PressLock::take() {
    if (held()) return false;
    hold();
    return true;
}

void PressLock::hold() {
    // The timer does nothing: while it waits, the lock is held.
    timer().startNamed(_owner, _name, _seconds, _owner.guard([] {}), 1, false);
}

bool PressLock::held() const {
    return timer().hasNamed(_owner, _name);
}

void PressLock::release() {
    timer().cancelNamed(_owner, _name);
}

}  // namespace cloudstep
