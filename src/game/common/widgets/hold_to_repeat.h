// Has a button act once at a tap, and again and again while it is held.
#pragma once

#include "platform/lifetime.h"

namespace cloudstep {

class Widget;

struct HoldOptions {
    double delay = 0.5;  // Before the repeat starts.
    double interval = 0.1;
    // From the start to the first step, where that is not at once. A touch that ends in between makes no step.
    double firstStep = 0;
    Callback<> onRelease = {};  // After the last step, however the touch ended.
};

// Takes the place of the button's touch handler.
void holdToRepeat(Widget& button, Callback<> step, const HoldOptions& options = {});
// Ends the repeats of the present touch, as when a limit is reached.
void stopRepeating(Widget& button);

}  // namespace cloudstep
