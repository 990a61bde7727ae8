// A disciple who is transmigrating can be neither fielded nor raised.
#pragma once

#include <functional>

#include "game/base/ids.h"

namespace cloudstep {

// The homeland sets it in install(): `service<Transmigration>()`.
struct Transmigration {
    // Who is transmigrating now; none by default.
    std::function<ItemId()> getNowChangeData = [] { return ItemId{}; };
};

// When it is this disciple, tells the player so and answers true.
bool refuseTransmigrating(ItemId itemId);

}  // namespace cloudstep
