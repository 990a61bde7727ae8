/*
 * Turns a touch into one step or a run of them, through a chain of delayed calls on the button
 * that share one tag. The start of a touch drops any old chain, clears the repeated flag and books
 * the first call; each repeat books the next. A release stops the chain.
 */
#include "game/common/widgets/hold_to_repeat.h"

#include "engine/widgets/widget.h"

namespace cloudstep {
namespace {

constexpr int kHoldTag = 0x401d;

struct Hold {
    bool repeated = false;
};

void repeatAfter(Widget& button, double seconds, const Callback<>& step, double interval) {
    const auto again = [&button, step, interval] {
        // The step has had the button put away. A finger that slides off goes on repeating until it is lifted.
        if (!button.isShown() || !button.isEnabled()) return;
        button.attachment<Hold>().repeated = true;
        // Booked before the step runs, so that a stopRepeating inside the step cancels it. Booked
        // afterwards, it would outlive that stop.
        repeatAfter(button, interval, step, interval);
        step();
    };
    button.callAfter(seconds, again, kHoldTag);
}

void startRepeating(Widget& button, const Callback<>& step, const HoldOptions& options) {
    if (options.firstStep <= 0) return repeatAfter(button, options.delay, step, options.interval);
    const auto start = [&button, step, options] {
        if (!button.isShown() || !button.isEnabled()) return;
        // Set before any step has run: with a delay of 0.3 and a firstStep of 0.1, a touch lifted
        // at 0.35 does nothing.
        button.attachment<Hold>().repeated = true;
        repeatAfter(button, options.firstStep, step, options.interval);
    };
    button.callAfter(options.delay, start, kHoldTag);
}

}  // namespace

void holdToRepeat(Widget& button, Callback<> step, const HoldOptions& options) {
    const auto onTouch = [&button, step, options](const TouchEvent& event) {
        if (event.began()) {
            stopRepeating(button);
            button.attachment<Hold>().repeated = false;
            startRepeating(button, step, options);
        }
        if (!event.released()) return;
        stopRepeating(button);
        // A release that is not an end makes no step, yet onRelease still hears of it.
        if (event.ended() && !button.attachment<Hold>().repeated) step();
        options.onRelease();
    };
    // Quick taps all count here.
    button.onTouch(button.guard(onTouch), false, false);
}

void stopRepeating(Widget& button) {
    button.stopActionByTag(kHoldTag);
}

}  // namespace cloudstep
