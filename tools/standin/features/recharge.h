// Purchases with real money. The stand-in takes none: every order counts as paid.
#pragma once

#include <cstdint>

#include "standin/player.h"

namespace cloudstep::standin {

// Credits a product as if it had just been paid for; refuses an id that is not on sale.
void deliverCharge(Player& player, std::int64_t productId);
// Tells the client which VIP rewards it may claim.
void pushVipData(Player& player);

}  // namespace cloudstep::standin
