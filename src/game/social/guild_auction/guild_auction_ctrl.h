// The auction house's traffic with the server: the show flag, the lots of one kind, bids and purchases at the fixed
// price, the sales, the price a bid would offer now, and the pushes of a lot's change and of the flag.
#pragma once

#include <set>

#include "game/base/ctrl_base.h"
#include "game/social/guild_auction/guild_auction_model.h"

namespace cloudstep {

class AuctionCtrl : public Ctrl<AuctionModel> {
public:
    void init();

    void getShow();
    // With `ifIdle`, nothing is sent while a list of that kind is on its way, and no spinner shows.
    void getAuctionInfo(int kind, bool ifIdle = false);
    void reqAuction(const M_AuctionHouse::Bid& bid);
    void getLogs(int kind);
    void getAuctionPrice(std::int64_t flagId, Callback<> then = {});

private:
    std::set<int> _listsAsked;
};

}  // namespace cloudstep
