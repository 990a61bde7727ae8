// The auction house as the server last told it: the lots of one auction kind and the ones the window shows after its
// category filter, the alliance's share, the sales, the last answered bid price, the pushed changes of single lots,
// and the show flag that says whether an auction is on at all. The list's order and the labels are free functions
// beside it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/social/guild_auction/guild_auction_config.h"
#include "pb/auction.h"
#include "runtime/model_base.h"

namespace cloudstep {

using AuctionItem = M_AuctionHouse::Item;
using AuctionSale = M_AuctionHouse::Sale;
using AuctionChange = M_AuctionHouse::Change;

namespace AuctionConst {
// The auctions: of the boss campaign, of the evil invasion, of a third event, and the server-wide one of what went
// unsold.
enum Typed { Typed1 = 1, Typed2 = 2, Typed3 = 3, Typed4 = 4 };
enum State { ST_SHOW = 1, ST_AUCTION = 2, ST_SERVER_SHOW = 3, ST_SERVER_AUCTION = 4, ST_END = 5 };
// The filter marks beyond the categories: every lot, and the player's own bids.
inline constexpr int kAllGoods = 5;
inline constexpr int kMyGoods = 6;
}  // namespace AuctionConst

// The row, or none, logged, for a lot that no row has.
const AuctionItemRow* auctionRow(std::int64_t confId);
// Order weight first, then lots that may be bought outright, then by id; lots of no row last.
std::vector<AuctionItem> sortedLots(std::vector<AuctionItem> lots);
// The lots that pass the mark: every one for 5, the player's bids for 6, else those of that category.
std::vector<AuctionItem> filterLots(const std::vector<AuctionItem>& lots, int mark, std::int64_t me);
// "27:05:09后结束": whole hours, days counted in.
std::string auctionCountdown(std::int64_t seconds);
// "邪灵入侵的紫电刃被一口价以300元宝拍走", with the kind's words of the screen or of the log.
std::string saleLine(const AuctionSale& sale, bool inLog);
// "[7-3 9:5]": the month, day, hour and minute of the sale, without leading zeros.
std::string saleTime(std::int64_t time);

class AuctionModel : public ModelBase {
public:
    Event<AuctionChange> EVENT_UPDATE_AUCTION;
    Event<> EVENT_AUCTION_GET;
    Event<> EVENT_AUCTION_SHOW;
    Event<> EVENT_AUCTION_LOG;
    // The player chose a category: the list is drawn again from its top.
    Event<> EVENT_AUCTION_FILTER;

    void setAuctionData(const M_AuctionHouse::Info& reply, int kind);
    // The lots shown: none before the first list.
    const std::optional<std::vector<AuctionItem>>& getAuctionData() const { return _shown; }
    // The kind whose lots the last list holds.
    std::optional<int> getAuctionKind() const { return _kind; }
    std::optional<std::int64_t> getAuctionBid() const { return _bidRate; }
    std::vector<AuctionSale> getNewTwoLog() const;
    static const AuctionItemRow* getGoodsInfoByConfId(std::int64_t confId) { return auctionRow(confId); }

    // Filters the last list by the mark; false when no lot passes.
    bool setScreenInfo(int mark, std::int64_t me);
    bool chooseScreen(int mark, std::int64_t me) {
        const bool any = setScreenInfo(mark, me);
        EVENT_AUCTION_FILTER.fire();
        return any;
    }
    int getNowGoodsType() const { return _mark.value_or(AuctionConst::kAllGoods); }

    void setAuctionLog(const M_AuctionHouse::Logs& reply);
    const std::optional<M_AuctionHouse::Logs>& getAuctionLog() const { return _logs; }

    void setNowPrice(std::int64_t price) { _nowPrice = price; }
    std::optional<std::int64_t> getNowPrice() const { return _nowPrice; }

    void setOnShow(std::int64_t flag);
    std::optional<std::int64_t> getOnShow() const { return _show; }
    // A push of the flag: the gates of the auction buttons are asked again.
    void setOnSynShow(std::int64_t flag);
    // Off only once the server has said that no auction is on.
    bool getIsAction() const { return _show != 0; }

    void setNewItemInfo(const AuctionChange& change);
    // The lot itself and its top bidder now, from the last list and the changes pushed since.
    std::optional<AuctionItem> findLot(std::int64_t flagId) const;

private:
    std::optional<M_AuctionHouse::Info> _reply;
    std::optional<int> _kind;
    std::optional<std::vector<AuctionItem>> _shown;
    std::optional<std::int64_t> _bidRate;
    std::optional<int> _mark;
    std::optional<M_AuctionHouse::Logs> _logs;
    std::optional<std::int64_t> _nowPrice;
    std::optional<std::int64_t> _show;
    std::map<std::int64_t, std::int64_t> _leaders;
};

}  // namespace cloudstep
