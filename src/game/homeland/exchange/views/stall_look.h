// What the stall's popups share: the three frame images of a purchase or order, and the amount rule of their steppers.
#pragma once

#include <algorithm>
#include <string_view>

#include "game/base/goods.h"
#include "ui/view.h"

namespace cloudstep {

// Buying and ordering wear their own frames.
inline void stallBuyFrames(ViewBase& view) {
    view.image("img1").loadTexture("res/csbimages/common/sanjiejingying_0003.png");
    view.image("img2").loadTexture("res/csbimages/elites/sanjiejingying_0033.png");
    view.image("img3").loadTexture("res/csbimages/elites/sanjiejingying_0036.png");
}

// A step of -10, -1, +1 or +10: above the most it becomes the most, at 0 or below it becomes 1.
inline Amount stallAmount(Amount count, int step, Amount most) {
    Amount next = count + step;
    if (next > most) next = most;
    if (next <= 0) next = 1;
    return next;
}

// A description up to 42 characters whole, a longer one as its first 41 and "...".
std::string shortDescription(std::string_view text);

}  // namespace cloudstep
