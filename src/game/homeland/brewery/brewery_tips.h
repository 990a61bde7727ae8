// The brewery's floaters: a liquor drunk, and the affinity level it raised. `next` runs when the floater closes, and
// also when another window opens before that.
#pragma once

#include "engine/scene/geometry.h"
#include "game/base/ids.h"
#include "platform/lifetime.h"

namespace cloudstep {

void drinkTips1(GoodsId liquor, bool doubled, const Callback<>& next, Vec2 point);
void drinkTips2(int level, const Callback<>& next, Vec2 point);

}  // namespace cloudstep
