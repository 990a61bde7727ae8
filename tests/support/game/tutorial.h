// A player who does what the novice guide shows, and otherwise taps on through whatever is being told.
#pragma once

#include <functional>

#include "support/game/game.h"

namespace cloudstep {

inline constexpr std::string_view kGuideFinger = "pop_guide_layer/img_finger";
inline constexpr int kLastTutorialStep = 100;

inline GameOptions withTutorial() {
    return {.settings = {"ISOPEN_GUIDE=true"}};
}

int currentGuideStep();
// Goes on until the finger shows and gives its step, or until the tutorial is over.
int awaitFinger(Game& game);
void tapAtFinger(Game& game);
// Until the finger shows that step.
void followGuide(Game& game, int until = kLastTutorialStep);

// How a player who is not a test goes about it.
struct Playing {
    int taps = 1;        // At each step: 2 or 3 for a double or triple tap.
    double pause = 0.5;  // Reads each step this long before tapping.
    // Also taps on where the last tap went while the guide shows nothing: in battles, stories and openings.
    bool restless = false;
    // Looks at each step once its finger has been found on the widget.
    std::function<void(int step)> atEachStep;
};
// Checks at every step that the finger stands on the widget that the step names, and taps that widget.
void followGuide(Game& game, const Playing& playing);
void expectFingerOnItsWidget(Game& game);
// The driver's target for the widget that the current step names.
std::string guidedTarget();

}  // namespace cloudstep
