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

}  // namespace cloudstep
