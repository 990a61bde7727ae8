// The auction house's windows: the lots of each auction behind tabs, the category chooser, the sales log, and the
// notice that another has bid over the player.
#pragma once

#include "game/social/guild_auction/guild_auction_model.h"
#include "ui/window.h"

namespace cloudstep {

struct AuctionOutArgs {
    AuctionItem data;
};

inline constexpr Window<> sys_auction{"sys_auction"};
inline constexpr Window<> pop_auction_choice{"pop_auction_choice"};
inline constexpr Window<> pop_auction_log{"pop_auction_log"};
inline constexpr Window<AuctionOutArgs> pop_auction_out_tips{"pop_auction_out_tips"};

}  // namespace cloudstep
