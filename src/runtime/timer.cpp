#include "runtime/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// How long a chain of zero delays may grow inside one tick, so that it cannot hang the frame.
constexpr int kMaxSameTickDepth = 16;
// Sums of frame times fall a rounding error short of the due time they should meet.
constexpr double kToleranceMs = 1e-4;
// The two clocks are read apart, so they differ by a little more now and then without a sleep between.
constexpr double kShortestSleepMs = 1;

}  // namespace

struct Timer::Item {
    TimerId id;
    Callback<> callback;
    double interval;
    int times;
    const Owner* owner;
    std::string key;
    double due = 0;
    // For a moment of the server's clock: when it falls due on the clock that counts sleep.
    std::optional<double> dueSinceBoot;
    // How many callbacks of the running tick lie behind this item; 0 when it was queued earlier.
    int depth = 0;
};

struct Timer::Chain {
    std::size_t count;
    double interval;
    Callback<std::size_t, bool*> step;
    Callback<bool> endCall;
};

Timer::Timer() : _clock(service<Clock>()), _asleepMs(_clock.sinceBootMs() - _clock.nowMs()) {}

Timer::~Timer() = default;

TimerId Timer::repeats(double interval, Callback<> callback, int times, bool firstRun) {
    return startNamed(_life, {}, interval, std::move(callback), times, firstRun);
}

TimerId Timer::startNamed(const Owner& owner, std::string_view key, double interval, Callback<> callback, int times,
                          bool firstRun) {
    if (times < 0) fail("a timer cannot run {} times", times);
    cancelNamed(owner, key);
    std::list<Item> single;
    single.push_back({++_lastId, std::move(callback), interval > 0 ? interval : 0, times, &owner, std::string(key)});
    single.front().depth = _tickTime ? _runningDepth + 1 : 0;
    if (firstRun) {
        single.front().due = std::numeric_limits<double>::lowest();
        single.front().depth = _tickTime ? kMaxSameTickDepth : 0;
        _queue.splice(_queue.begin(), single);
    } else {
        enqueue(single);
    }
    return _lastId;
}

TimerId Timer::startAt(const Owner& owner, std::string_view key, std::int64_t moment, Callback<> callback) {
    cancelNamed(owner, key);
    const double dueSinceBoot = serverTime().sinceBootMsAt(moment * 1000);
    const double waitMs = std::max(0.0, dueSinceBoot - _clock.sinceBootMs());
    std::list<Item> single;
    single.push_back({++_lastId, std::move(callback), 0, 1, &owner, std::string(key)});
    Item& item = single.front();
    item.depth = _tickTime ? _runningDepth + 1 : 0;
    item.due = _clock.nowMs() + waitMs;
    item.dueSinceBoot = std::max(dueSinceBoot, _clock.sinceBootMs());
    insert(single);
    return _lastId;
}

void Timer::enqueue(std::list<Item>& single) {
    single.front().due = _clock.nowMs() + single.front().interval * 1000;
    insert(single);
}

void Timer::insert(std::list<Item>& single) {
    const double due = single.front().due;
    _queue.splice(std::find_if(_queue.begin(), _queue.end(), [due](const Item& item) { return item.due > due; }),
                  single);
}

void Timer::aimAgainAfterASleep() {
    const double asleepMs = _clock.sinceBootMs() - _clock.nowMs();
    if (asleepMs - _asleepMs < kShortestSleepMs) return;
    _asleepMs = asleepMs;
    bool moved = false;
    for (Item& item : _queue) {
        if (!item.dueSinceBoot) continue;
        item.due = *item.dueSinceBoot - asleepMs;
        moved = true;
    }
    // Stable, so that timers due at one time still run in the order queued.
    if (moved) _queue.sort([](const Item& a, const Item& b) { return a.due < b.due; });
}

void Timer::unbind(TimerId id) {
    _queue.remove_if([id](const Item& item) { return item.id == id; });
}

void Timer::clear() {
    _queue.clear();
}

void Timer::cancelNamed(const Owner& owner, std::string_view key) {
    if (!key.empty()) _queue.remove_if([&](const Item& item) { return item.owner == &owner && item.key == key; });
}

bool Timer::hasNamed(const Owner& owner, std::string_view key) const {
    // An item left by an earlier owner at the same address has a dead callback.
    return std::any_of(_queue.begin(), _queue.end(),
                       [&](const Item& item) { return item.owner == &owner && item.key == key && item.callback; });
}

std::size_t Timer::pendingCount() const {
    const auto isLive = [](const Item& item) { return static_cast<bool>(item.callback); };
    return static_cast<std::size_t>(std::count_if(_queue.begin(), _queue.end(), isLive));
}

std::optional<double> Timer::nextDue() const {
    if (_queue.empty()) return std::nullopt;
    return _queue.front().due;
}

void Timer::tick() {
    if (_tickTime) return;
    aimAgainAfterASleep();
    _tickTime = _clock.nowMs() + kToleranceMs;
    const auto isDue = [this](auto item) { return item != _queue.end() && item->due <= *_tickTime; };
    while (true) {
        auto next = _queue.begin();
        while (isDue(next) && next->depth >= kMaxSameTickDepth) ++next;
        if (!isDue(next)) break;

        std::list<Item> single;
        single.splice(single.begin(), _queue, next);
        Item& item = single.front();
        const Callback<> callback = item.callback;
        _runningDepth = item.depth;
        // Queued again before it runs, so that the callback can cancel it.
        if (callback && item.times != 1) {
            if (item.times > 1) --item.times;
            item.depth = kMaxSameTickDepth;
            enqueue(single);
        }
        contain("timer", callback);
    }
    if (std::exchange(_runningDepth, -1) >= 0) {
        for (Item& item : _queue) item.depth = 0;
    }
    _tickTime.reset();
}

void Timer::stepCall(std::size_t count, double interval, Callback<std::size_t, bool*> step, StepOptions options) {
    if (count == 0) return;
    const Chain chain{count, interval, std::move(step), std::move(options.endCall)};
    if (options.firstRun) {
        runStep(chain, 0);
    } else {
        queueStep(chain, 0);
    }
}

void Timer::runStep(const Chain& chain, std::size_t index) {
    if (!chain.step) return;
    bool goOn = true;
    chain.step(index, &goOn);
    if (goOn && index + 1 < chain.count) {
        queueStep(chain, index + 1);
    } else {
        chain.endCall(goOn);
    }
}

void Timer::queueStep(const Chain& chain, std::size_t index) {
    after(chain.interval, _life.guard([this, chain, index] { runStep(chain, index); }));
}

Timer& timer() {
    return service<Timer>();
}

}  // namespace cloudstep
