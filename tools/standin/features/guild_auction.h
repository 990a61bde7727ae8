// The auction house's show flag, for journeys that turn an auction on or off, and the lots that a role is offered.
#pragma once

#include <cstdint>
#include <vector>

#include "pb/auction.h"
#include "standin/player.h"

namespace cloudstep::standin {

// 0 for none, else the kind of the auction on show; every player hears of it.
void showAuction(std::int64_t flag);
// The lots of that kind that the role is shown: its alliance's for kinds 1 to 3, its server's for the server-wide sale.
std::vector<M_AuctionHouse::Item> auctionLotsOf(Player& player, int kind);

}  // namespace cloudstep::standin
