// What the chapter list and the chapter screen draw alike: the time left, the figure walking across a travelling
// chapter, and the head of the disciple who travels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"
#include "game/base/ids.h"

namespace cloudstep {

// Moves the figure one second further along its way; `placed` says whether it has its start already.
void walkOneSecond(Widget& figure, std::int64_t remaining, bool& placed);

// Plays the looping effect on the node in place of what it played before.
void loopAfresh(Node& node, int effectId, std::string_view animation = "effect");

// Draws the disciple's head into `head`, replacing what it showed; hides it when there is no disciple.
void showTravellerHead(Widget& head, GoodsId goodsId);

// Short of energy: uses a restorative from the bag, or else shows where one is got.
void offerEnergy();

}  // namespace cloudstep
