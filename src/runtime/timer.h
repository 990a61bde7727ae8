// Timer: the one queue from which all timed work runs, in due order and, for equal times, in the
// order queued. Owners use it through Timed, which names timers and ends them with the owner.
// A timer counts a span on the steady clock, which stands still while the machine sleeps, so that nothing on the screen
// jumps after a wake. One aimed at a moment of the server's clock, which runs on through a sleep, is aimed again after
// each wake, so that it fires at that moment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

class Clock;

// 0 is no timer.
using TimerId = std::uint64_t;

struct StepOptions {
    // The first step runs at once instead of after the interval.
    bool firstRun = false;
    // Gets true after the last step, false when a step stopped the chain; nothing for an empty list.
    Callback<bool> endCall{};
};

class Timer {
public:
    Timer();
    ~Timer();

    TimerId after(double seconds, Callback<> callback) { return repeats(seconds, std::move(callback), 1); }
    // `times` 0 is for ever. With `firstRun` the first run opens the next tick. Missed runs are not made up.
    TimerId repeats(double interval, Callback<> callback, int times = 0, bool firstRun = false);
    void unbind(TimerId id);
    void clear();

    // Calls `step` with 0 to count - 1, `interval` apart; it stops the chain by clearing the flag.
    void stepCall(std::size_t count, double interval, Callback<std::size_t, bool*> step, StepOptions options = {});

    // As repeats(), replacing the owner's pending timer of that key. An empty key replaces none.
    TimerId startNamed(const Owner& owner, std::string_view key, double interval, Callback<> callback, int times,
                       bool firstRun);
    // Runs once, at the first tick at which the server's clock has reached `moment` (seconds since the epoch), also
    // after the machine slept meanwhile; at once if it has passed. Replaces the owner's pending timer of that key.
    TimerId startAt(const Owner& owner, std::string_view key, std::int64_t moment, Callback<> callback);
    void cancelNamed(const Owner& owner, std::string_view key);
    bool hasNamed(const Owner& owner, std::string_view key) const;

    // Runs what is due; called once a frame.
    void tick();
    std::size_t pendingCount() const;
    // When the first item falls due, on the clock's nowMs(); none while nothing waits.
    std::optional<double> nextDue() const;

private:
    struct Item;
    struct Chain;

    void enqueue(std::list<Item>& single);
    void insert(std::list<Item>& single);
    // After a wake, the moments of the server's clock lie nearer on the steady clock by the time slept.
    void aimAgainAfterASleep();
    void runStep(const Chain& chain, std::size_t index);
    void queueStep(const Chain& chain, std::size_t index);

    Clock& _clock;
    std::list<Item> _queue;
    Owner _life;
    TimerId _lastId = 0;
    std::optional<double> _tickTime;
    // How far the clock that counts sleep had run ahead of the steady one when the moments were last aimed.
    double _asleepMs = 0;
    // The depth of the item that runs; -1 while this tick has run none.
    int _runningDepth = -1;
};

Timer& timer();

// Adds timers to an Owner. Starting a timer under the key of a pending one replaces that.
template <class Base>
class Timed : public Base {
public:
    using Base::Base;

    template <class Function>
    TimerId timerAfter(double seconds, Function function) {
        return timer().after(seconds, this->guard(std::move(function)));
    }
    template <class Function>
    TimerId timerAfter(double seconds, std::string_view key, Function function) {
        return timerRepeats(seconds, key, std::move(function), 1);
    }

    // `times` 0 is for ever.
    template <class Function>
    requires std::is_invocable_v<Function&> TimerId timerRepeats(double interval, Function function, int times = 0) {
        return timer().repeats(interval, this->guard(std::move(function)), times);
    }
    template <class Function>
    TimerId timerRepeats(double interval, std::string_view key, Function function, int times = 0,
                         bool firstRun = false) {
        return timer().startNamed(*this, key, interval, this->guard(std::move(function)), times, firstRun);
    }

    // At a moment of the server's clock (seconds since the epoch), on time even after the machine slept meanwhile: for
    // what waits for the server's time, where timerAfter() counts a span.
    template <class Function>
    TimerId timerAt(std::int64_t moment, Function function) {
        return timer().startAt(*this, {}, moment, this->guard(std::move(function)));
    }
    template <class Function>
    TimerId timerAt(std::int64_t moment, std::string_view key, Function function) {
        return timer().startAt(*this, key, moment, this->guard(std::move(function)));
    }

    void cancelTimer(std::string_view key) { timer().cancelNamed(*this, key); }
    void cancelTimer(TimerId id) { timer().unbind(id); }
    bool hasTimer(std::string_view key) const { return timer().hasNamed(*this, key); }

    // Calls `step(item, index)` for each item, `interval` apart; the index counts from 0. A step that
    // returns false stops the chain.
    template <class Item, class Step>
    void stepCall(std::vector<Item> items, double interval, Step step, StepOptions options = {}) {
        const std::size_t count = items.size();
        auto run = [items = std::move(items), step = std::move(step)](std::size_t index, bool* goOn) mutable {
            if constexpr (std::is_void_v<decltype(step(items[index], index))>) {
                step(items[index], index);
            } else {
                *goOn = step(items[index], index);
            }
        };
        timer().stepCall(count, interval, this->guard(std::move(run)), std::move(options));
    }
};

}  // namespace cloudstep
