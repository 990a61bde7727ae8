/*
 * Bids in the guild's auction, filters its goods, and lets the clock run until the outbid notice
 * comes. The server's auction and the log close the tour. The waits follow the item by name, so
 * its place in the list does not matter.
 */
#include "game/social/guild_auction/guild_auction_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_auction) {
    tour.enter("veteran");
    tour.tap("sys_main/btnPaiMai2");
    tour.waitFor("sys_auction/pnlCell1@瑶光元君魂魄");
    tour.stop(sys_auction);
    tour.tap("sys_auction/pnlCell1@瑶光元君魂魄/btnAuction");
    tour.waitFor("pop_two_btn");
    tour.stop("pop_two_btn", "auction");
    // Confirms the bid; the title that then appears on the same row shows that it was taken.
    tour.tap("pop_two_btn/btnRight");
    tour.waitFor("sys_auction/pnlCell1@瑶光元君魂魄/txtAuctionTitle");
    tour.stop(sys_auction, "bid");
    tour.tap("sys_auction/btnAllType");
    tour.stop(pop_auction_choice);
    tour.tap("pop_auction_choice/btnDaoFa");
    tour.stop(sys_auction, "daofa");
    // The notice is expected only after this wait of 21, and it must be cancelled before the tabs
    // are tapped.
    tour.wait(21);
    tour.waitFor("pop_auction_out_tips");
    tour.stop(pop_auction_out_tips);
    tour.tap("pop_auction_out_tips/btnCancel");
    tour.tap("sys_auction/tab4");
    tour.waitFor("sys_auction/pnlCell1");
    tour.stop(sys_auction, "server");
    tour.tap("sys_auction/btnRiZhi");
    tour.waitFor("pop_auction_log/pnlRow");
    tour.stop(pop_auction_log);
}

}  // namespace cloudstep
