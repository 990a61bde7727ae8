// A lock that a press takes for a while: until its time is up, presses that ask for the same lock do nothing. It
// runs on the timers of its owner, the window or part that holds it, and ends with it.
//
//     PressLock _pageLock{*this, "pageLock", 0.3};
//
//     void turnPage(int page) {
//         if (!_pageLock.take()) return;
//         ...
//     }
//
// A lock of 0 seconds is held until the timers next run, which stops a second tap within the same frame.
#pragma once

#include <string>
#include <string_view>

namespace cloudstep {

class Owner;

class PressLock {
public:
    PressLock(const Owner& owner, std::string_view name, double seconds);
    PressLock(const PressLock&) = delete;
    PressLock& operator=(const PressLock&) = delete;

    // Takes the lock and returns true when it is free; returns false while it is held.
    bool take();
    // Holds the lock for its whole time from now, whether it was held or not.
    void hold();
    bool held() const;
    void release();

private:
    const Owner& _owner;
    std::string _name;
    double _seconds;
};

}  // namespace cloudstep
