// What keeps a disciple from being recycled on the stand-in, as the features that keep disciples busy say: each check
// refuses with its own code, or lets the disciple go.
#pragma once

#include <functional>

#include "game/base/ids.h"
#include "standin/player.h"

namespace cloudstep::standin {

void onRecycleCheck(std::function<void(Player&, ItemId disciple)> check);

}  // namespace cloudstep::standin
