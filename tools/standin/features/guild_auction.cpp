// The auction house. Each auction has its own lots, from the alliance boss campaign, the evil invasion and the
// server-wide sale of what went unsold: some on show, some open for bids with others leading, some to be bought
// outright, one premium lot for bids only and one sold. The boss campaign's auction is on show. A bid holds the
// yuanbao and gives back those of the bid it tops; the price of the next bid is a tenth above the last, or the
// opening bid. Twenty seconds after a role first leads a lot, a made-up member bids over it. A lot whose time has
// passed moves on: from its show to bidding for two hours, from bidding to its end, and an hour after that out of
// the list.
#include <algorithm>
#include <map>
#include <ranges>

#include "game/base/res_type.h"
#include "game/social/guild_auction/guild_auction_config.h"
#include "pb/auction.h"
#include "pb/errors/auction.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/guild_auction.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kShowFlag = 1;
// The kind of the server-wide sale; the others are an alliance's, for its members only.
constexpr int kServerWide = 4;
constexpr std::int64_t kBidding = 2 * 3600;
constexpr double kOutbidAfter = 20;

enum State { show = 1, bidding = 2, serverShow = 3, serverBidding = 4, ended = 5 };

struct Lot {
    M_AuctionHouse::Item item;
    int kind = 1;
};

struct House {
    std::int64_t show = kShowFlag;
    std::map<std::int64_t, Lot> lots;
    std::map<int, std::vector<M_AuctionHouse::Sale>> sales;  // the newest first
    bool seeded = false;
};

struct Outbids {
    bool planned = false;
};

House& house() {
    House& all = service<House>();
    if (std::exchange(all.seeded, true)) return all;
    const std::int64_t t = now();
    const std::int64_t rival = strangers()[1].player.roleId->value();
    const auto add = [&](int kind, std::int64_t flagId, int confId, std::int64_t count, std::int64_t price,
                         std::int64_t ends, int state, int form, std::int64_t leader) {
        all.lots[flagId] = {.item = {.flagId = flagId,
                                     .confId = confId,
                                     .count = count,
                                     .price = price,
                                     .time = ends,
                                     .state = state,
                                     .form = form,
                                     .roleId = leader},
                            .kind = kind};
    };
    add(1, 101, 1, 1, 400, t + kBidding, bidding, 1, 0);
    add(1, 102, 5, 1, 660, t + 26 * 3600 + 300, bidding, 1, rival);
    add(1, 103, 3, 3, 160, t + 5400, bidding, 1, 0);
    add(1, 104, 2, 1, 200, t + 1800, show, 1, 0);
    add(1, 105, 6, 1, 260, t + 1800, show, 2, 0);
    add(1, 106, 7, 2, 720, t + 600, bidding, 1, rival);
    add(1, 107, 8, 1, 240, t + 3600, ended, 1, rival);
    add(2, 201, 4, 2, 100, t + kBidding, bidding, 1, 0);
    add(2, 202, 2, 1, 280, t + 3000, bidding, 2, rival);
    add(4, 401, 6, 1, 260, t + 900, serverShow, 1, 0);
    add(4, 402, 8, 2, 160, t + 4000, serverBidding, 1, 0);
    all.sales[1] = {{.time = t - 3600, .goodsId = GoodsId(450013), .buyType = 1, .actType = 1, .price = 360},
                    {.time = t - 7200, .goodsId = GoodsId(119301), .buyType = 2, .actType = 1, .price = 180}};
    all.sales[2] = {{.time = t - 86400, .goodsId = GoodsId(600015), .buyType = 2, .actType = 2, .price = 230}};
    return all;
}

const AuctionItemRow& rowOf(const Lot& lot) {
    return config<AuctionItemRow>().at(static_cast<int>(lot.item.confId));
}

bool isBidding(const Lot& lot) {
    return lot.item.state == bidding || lot.item.state == serverBidding;
}

// Lots whose time has passed move on.
void moveOn() {
    for (Lot& lot : house().lots | std::views::values) {
        if (lot.item.time > now()) continue;
        if (lot.item.state == show || lot.item.state == serverShow) {
            lot.item.state = lot.item.state + 1;
            lot.item.time = now() + kBidding;
        } else if (isBidding(lot)) {
            lot.item.state = ended;
            lot.item.time = now() + 3600;
        }
    }
    // An ended lot stays listed for an hour.
    std::erase_if(house().lots, [](const auto& entry) {
        return entry.second.item.state == ended && entry.second.item.time <= now();
    });
}

std::int64_t nextPrice(const Lot& lot) {
    if (lot.item.roleId == 0) return std::max<std::int64_t>(rowOf(lot).starPrice, lot.item.price);
    return lot.item.price + std::max<std::int64_t>(1, (lot.item.price + 9) / 10);
}

void tellAll(const Lot& lot) {
    const M_AuctionHouse::Change change{.flagId = lot.item.flagId,
                                        .time = lot.item.time,
                                        .price = lot.item.price,
                                        .roleId = lot.item.roleId,
                                        .state = lot.item.state};
    for (Player* player : players()) player->push(M_AuctionHouse::synItemInfo, change);
}

// The yuanbao of the bid that was topped go back to its bidder.
void giveBack(const Lot& lot) {
    if (Player* before = findPlayer(lot.item.roleId)) grant(*before, {{ResType::YUANBAO, lot.item.price}});
}

void outbid(std::int64_t flagId, std::int64_t roleId) {
    auto found = house().lots.find(flagId);
    if (found == house().lots.end()) return;
    Lot& lot = found->second;
    if (!isBidding(lot) || lot.item.roleId != roleId) return;
    const std::int64_t price = nextPrice(lot);
    giveBack(lot);
    lot.item.price = price;
    lot.item.roleId = strangers()[4].player.roleId->value();
    tellAll(lot);
}

void sell(Lot& lot, int buyType) {
    lot.item.state = ended;
    lot.item.time = now() + 3600;
    std::vector<M_AuctionHouse::Sale>& sales = house().sales[lot.kind];
    sales.insert(
        sales.begin(),
        {.time = now(), .goodsId = rowOf(lot).item, .buyType = buyType, .actType = lot.kind, .price = lot.item.price});
}

M_AuctionHouse::Won bid(Player& player, const M_AuctionHouse::Bid& offer) {
    moveOn();
    const auto found = house().lots.find(offer.flagId);
    require(found != house().lots.end(), AuctionError::notPlayerAuction);
    Lot& lot = found->second;
    if (lot.kind != kServerWide) allianceIdOf(player);
    require(lot.item.state != ended, AuctionError::hasBuy);
    require(isBidding(lot), AuctionError::endAuction);
    const AuctionItemRow& row = rowOf(lot);
    const std::int64_t whole = row.fixedPrice * lot.item.count;
    M_AuctionHouse::Won won;
    if (lot.item.form == 1 && offer.price >= whole) {
        spend(player, {{ResType::YUANBAO, whole}});
        giveBack(lot);
        lot.item.price = whole;
        lot.item.roleId = player.roleId();
        sell(lot, 1);
        const std::int64_t goods = lot.item.count * row.num;
        grant(player, {{row.item, goods}});
        won.reward = Goods{.goodsId = row.item, .count = goods};
    } else {
        require(offer.price >= nextPrice(lot), AuctionError::priceEnough);
        spend(player, {{ResType::YUANBAO, offer.price}});
        giveBack(lot);
        lot.item.price = offer.price;
        lot.item.roleId = player.roleId();
        if (lot.item.form == 1 && offer.price >= whole) sell(lot, 2);
        Outbids& outbids = player.state<Outbids>();
        if (!std::exchange(outbids.planned, true)) {
            player.after(kOutbidAfter, [flagId = *offer.flagId](Player& later) { outbid(flagId, later.roleId()); });
        }
    }
    tellAll(lot);
    return won;
}

}  // namespace

void showAuction(std::int64_t flag) {
    house().show = flag;
    for (Player* player : players()) player->push(M_AuctionHouse::onShow, flag);
}

STANDIN_FEATURE(guild_auction) {
    on(M_AuctionHouse::getShow, [](Player&) { return house().show; });
    on(M_AuctionHouse::getAuctionInfo, [](Player&, std::int64_t kind) {
        moveOn();
        M_AuctionHouse::Info reply{.bidRate = kind == kServerWide ? 0 : 120};
        reply.itemList.edit();
        for (const Lot& lot : house().lots | std::views::values) {
            if (lot.kind == kind) reply.itemList.push_back(lot.item);
        }
        const std::vector<M_AuctionHouse::Sale>& sales = house().sales[static_cast<int>(kind)];
        reply.logs =
            std::vector<M_AuctionHouse::Sale>(sales.begin(), sales.begin() + std::min<size_t>(2, sales.size()));
        if (kind == kServerWide) reply.bidRate.unset();
        return reply;
    });
    on(M_AuctionHouse::getLogs, [](Player&, std::int64_t kind) {
        M_AuctionHouse::Logs reply;
        reply.logs = house().sales[static_cast<int>(kind)];
        return reply;
    });
    on(M_AuctionHouse::getAuctionPrice, [](Player&, std::int64_t flagId) {
        moveOn();
        const auto found = house().lots.find(flagId);
        require(found != house().lots.end(), AuctionError::notPlayerAuction);
        require(isBidding(found->second), AuctionError::endAuction);
        return nextPrice(found->second);
    });
    on(M_AuctionHouse::reqAuction, bid);
}

}  // namespace cloudstep::standin
