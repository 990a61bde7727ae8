// The fragment raids on the stand-in: the fragments a role holds, its compounded daofas that wait, and its truce.
#pragma once

#include <cstdint>

#include "game/base/goods.h"
#include "standin/player.h"

namespace cloudstep::standin {

void giveFragment(Player& player, GoodsId fragment, Amount count = 1);
Amount fragmentsOf(Player& player, GoodsId fragment);
std::int64_t truceEndOf(Player& player);

}  // namespace cloudstep::standin
