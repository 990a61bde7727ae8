// The slow blink of a "tap to go on" hint.
#pragma once

#include "engine/scene/action.h"

namespace cloudstep {

inline act::Action hintBlink() {
    return act::repeatForever(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1)));
}

}  // namespace cloudstep
