// The homeland stalls of every role and made-up player, for journeys that make trades happen meanwhile.
#pragma once

#include <cstdint>

#include "game/base/goods.h"
#include "pb/homelandtrade.h"
#include "standin/player.h"

namespace cloudstep::standin {

// A slot of a shelf (1 to 3) of a role's stall, or of a made-up player's as the roles of that server find it; null for
// an id that no one has or a slot off the shelf.
M_HomelandTrade::Slot* stallSlotOf(std::int64_t serverId, std::int64_t owner, bool sellShelf, int index);
// A made-up player buys from the role's sell slot, or sells into its order: the role is paid or given the goods, and
// hears of it by the log's push. Answers whether there was enough on the slot.
bool strangerTrades(Player& owner, bool sellShelf, int index, Amount count);

}  // namespace cloudstep::standin
