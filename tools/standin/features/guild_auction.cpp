// The auction house. Each alliance of the made-up players has its own auctions, of the boss campaign and of the evil
// invasion, shown and acted on by its members alone; each game server has its server-wide sale, of what those
// auctions left unsold. Among an alliance's lots some are on show, some open for bids with one of its members
// leading, some to be bought outright, one premium lot for bids only and one sold. The boss campaign's auction is on
// show. A bid holds the yuanbao and gives back those of the bid it tops; the price of the next bid is a tenth above
// the last, or the opening bid. Twenty seconds after a role first leads a lot, a made-up member bids over it. A lot
// whose time has passed moves on: from its show to bidding for two hours, from bidding to its end, when its leader
// wins it, or, unsold, from an alliance's auction onto the show of its server's sale; and an hour after its end out
// of the list.
#include <algorithm>
#include <limits>
#include <map>
#include <ranges>
#include <set>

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
constexpr std::int64_t kServerShow = 1800;
constexpr std::int64_t kListedAfterEnd = 3600;
constexpr double kOutbidAfter = 20;
// A lot's id is its auction's (the alliance's or the server's id) times this, and its number there.
constexpr std::int64_t kLotsEach = 1000;

enum GuildAuctionState { showLot = 1, bidding = 2, serverShow = 3, serverBidding = 4, ended = 5 };

struct Lot {
    M_AuctionHouse::Item item;
    int kind = 1;
    std::int64_t guildId = 0;  // none once in the server-wide sale
    std::int64_t serverId = 0;
};

// The auction whose lots and sales a lot belongs to: its kind, and the alliance or, for the server-wide sale, the
// server that holds it.
using AuctionOf = std::pair<int, std::int64_t>;

AuctionOf auctionOf(const Lot& lot) {
    return {lot.kind, lot.kind == kServerWide ? lot.serverId : lot.guildId};
}

// The auction of that kind that the player is shown: its alliance's, none without one, or its server's sale.
AuctionOf auctionOf(Player& player, std::int64_t kind) {
    return {static_cast<int>(kind), kind == kServerWide ? player.serverId() : *roleOf(player).guildId};
}

struct House {
    std::int64_t show = kShowFlag;
    std::map<std::int64_t, Lot> lots;                              // of every auction, by their ids, which no two share
    std::map<AuctionOf, std::vector<M_AuctionHouse::Sale>> sales;  // the newest first
    std::set<std::int64_t> seededServers;
};

struct Outbids {
    bool planned = false;
};

House& house() {
    return service<House>();
}

// The made-up members of the alliance, its head first.
std::vector<std::int64_t> madeUpMembersGuildAuction(std::int64_t guildId) {
    std::vector<std::int64_t> members;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (!findPlayer(seat.roleId)) members.push_back(seat.roleId);
    }
    return members;
}

void addLot(House& all, const Lot& lot, std::int64_t number) {
    const std::int64_t flagId = auctionOf(lot).second * kLotsEach + number;
    Lot& added = all.lots[flagId] = lot;
    added.item.flagId = flagId;
}

// The spoils of an alliance of made-up players, some led by its head.
void seedAlliance(House& all, std::int64_t guildId, std::int64_t serverId) {
    const std::vector<std::int64_t> members = madeUpMembersGuildAuction(guildId);
    if (members.empty()) return;
    const std::int64_t t = now();
    const std::int64_t rival = members.front();
    const auto add = [&](int kind, std::int64_t number, int confId, std::int64_t count, std::int64_t price,
                         std::int64_t ends, int state, int form, std::int64_t leader) {
        addLot(all,
               {.item = {.confId = confId,
                         .count = count,
                         .price = price,
                         .time = ends,
                         .state = state,
                         .form = form,
                         .roleId = leader},
                .kind = kind,
                .guildId = guildId,
                .serverId = serverId},
               number);
    };
    add(1, 101, 1, 1, 400, t + kBidding, bidding, 1, 0);
    add(1, 102, 5, 1, 660, t + 26 * 3600 + 300, bidding, 1, rival);
    add(1, 103, 3, 3, 160, t + 5400, bidding, 1, 0);
    add(1, 104, 2, 1, 200, t + 1800, showLot, 1, 0);
    add(1, 105, 6, 1, 260, t + 1800, showLot, 2, 0);
    add(1, 106, 7, 2, 720, t + 600, bidding, 1, rival);
    add(1, 107, 8, 1, 240, t + 3600, ended, 1, rival);
    add(2, 201, 4, 2, 100, t + kBidding, bidding, 1, 0);
    add(2, 202, 2, 1, 280, t + 3000, bidding, 2, rival);
    all.sales[{1, guildId}] = {
        {.time = t - 3600, .goodsId = GoodsId(450013), .buyType = 1, .actType = 1, .price = 360},
        {.time = t - 7200, .goodsId = GoodsId(119301), .buyType = 2, .actType = 1, .price = 180}};
    all.sales[{2, guildId}] = {
        {.time = t - 86400, .goodsId = GoodsId(600015), .buyType = 2, .actType = 2, .price = 230}};
}

// The server's auctions, at the first look of one of its roles: those of its alliances and its server-wide sale.
House& houseOf(std::int64_t serverId) {
    House& all = house();
    if (!all.seededServers.insert(serverId).second) return all;
    for (const AllianceStanding& alliance : allianceStandings(serverId)) seedAlliance(all, alliance.guildId, serverId);
    const std::int64_t t = now();
    const auto add = [&](std::int64_t number, int confId, std::int64_t count, std::int64_t price, std::int64_t ends,
                         int state) {
        addLot(all,
               {.item = {.confId = confId, .count = count, .price = price, .time = ends, .state = state, .form = 1},
                .kind = kServerWide,
                .serverId = serverId},
               number);
    };
    add(401, 6, 1, 260, t + 900, serverShow);
    add(402, 8, 2, 160, t + 4000, serverBidding);
    return all;
}

const AuctionItemRow& rowOfGuildAuction(const Lot& lot) {
    return config<AuctionItemRow>().at(static_cast<int>(lot.item.confId));
}

bool isBidding(const Lot& lot) {
    return lot.item.state == bidding || lot.item.state == serverBidding;
}

void recordSale(const Lot& lot, int buyType) {
    std::vector<M_AuctionHouse::Sale>& sales = house().sales[auctionOf(lot)];
    sales.insert(sales.begin(), {.time = now(),
                                 .goodsId = rowOfGuildAuction(lot).item,
                                 .buyType = buyType,
                                 .actType = lot.kind,
                                 .price = lot.item.price});
}

void end(Lot& lot) {
    lot.item.state = ended;
    lot.item.time = now() + kListedAfterEnd;
}

// The goods of a lot go to the role that bought or won it.
GoodsAmount goodsOf(const Lot& lot) {
    const AuctionItemRow& row = rowOfGuildAuction(lot);
    return {row.item, lot.item.count * row.num};
}

// When the bidding ends, the leader wins the lot at its price. A lot of an alliance's auction that no one bid on goes
// on show in the server-wide sale of the alliance's server, at the price it had.
void endBidding(Lot& lot) {
    if (lot.item.roleId != 0) {
        end(lot);
        recordSale(lot, 2);
        if (Player* winner = findPlayer(lot.item.roleId)) grant(*winner, {goodsOf(lot)});
    } else if (lot.kind != kServerWide) {
        lot.kind = kServerWide;
        lot.guildId = 0;
        lot.item.state = serverShow;
        lot.item.time = now() + kServerShow;
    } else {
        end(lot);
    }
}

// Lots whose time has passed move on.
void moveOn() {
    for (Lot& lot : house().lots | std::views::values) {
        if (lot.item.time > now()) continue;
        if (lot.item.state == showLot || lot.item.state == serverShow) {
            lot.item.state = lot.item.state + 1;
            lot.item.time = now() + kBidding;
        } else if (isBidding(lot)) {
            endBidding(lot);
        }
    }
    // An ended lot stays listed for an hour.
    std::erase_if(house().lots, [](const auto& entry) {
        return entry.second.item.state == ended && entry.second.item.time <= now();
    });
}

// The lot of that id, for a role who may bid on it: one of the role's server, and of its alliance unless it is in the
// server-wide sale.
Lot& lotFor(Player& player, std::int64_t flagId) {
    House& all = houseOf(player.serverId());
    moveOn();
    const auto found = all.lots.find(flagId);
    require(found != all.lots.end() && found->second.serverId == player.serverId(), AuctionError::notPlayerAuction);
    Lot& lot = found->second;
    if (lot.kind != kServerWide) require(allianceIdOf(player) == lot.guildId, AuctionError::notGuildAuction);
    return lot;
}

// A tenth above the bid, held at the largest price.
std::int64_t nextPrice(const Lot& lot) {
    if (lot.item.roleId == 0) return std::max<std::int64_t>(rowOfGuildAuction(lot).starPrice, lot.item.price);
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t price = lot.item.price;
    const std::int64_t step = std::max<std::int64_t>(1, price / 10 + (price % 10 > 0 ? 1 : 0));
    return price > kLargest - step ? kLargest : price + step;
}

// A lot's change goes to those who are shown its auction: the alliance's members, or the roles of its server.
void tellAll(const Lot& lot) {
    const M_AuctionHouse::Change change{.flagId = lot.item.flagId,
                                        .time = lot.item.time,
                                        .price = lot.item.price,
                                        .roleId = lot.item.roleId,
                                        .state = lot.item.state};
    for (Player* player : playersOn(lot.serverId)) {
        if (lot.kind == kServerWide || roleOf(*player).guildId == lot.guildId) {
            player->push(M_AuctionHouse::synItemInfo, change);
        }
    }
}

// The yuanbao of the bid that was topped go back to its bidder.
void giveBack(const Lot& lot) {
    if (Player* before = findPlayer(lot.item.roleId)) grant(*before, {{ResType::YUANBAO, lot.item.price}});
}

// The made-up player who bids over the leader: another member of the lot's alliance, or of the server for its sale;
// 0 when the alliance has none.
std::int64_t rivalOf(const Lot& lot) {
    if (lot.kind == kServerWide) return strangers()[4].player.roleId->value();
    for (const std::int64_t member : madeUpMembersGuildAuction(lot.guildId)) {
        if (member != lot.item.roleId) return member;
    }
    return 0;
}

void outbid(std::int64_t flagId, std::int64_t roleId) {
    moveOn();
    auto found = house().lots.find(flagId);
    if (found == house().lots.end()) return;
    Lot& lot = found->second;
    const std::int64_t rival = rivalOf(lot);
    if (!isBidding(lot) || lot.item.roleId != roleId || rival == 0) return;
    const std::int64_t price = nextPrice(lot);
    giveBack(lot);
    lot.item.price = price;
    lot.item.roleId = rival;
    tellAll(lot);
}

M_AuctionHouse::Won bid(Player& player, const M_AuctionHouse::Bid& offer) {
    Lot& lot = lotFor(player, offer.flagId);
    require(lot.item.state != ended, AuctionError::hasBuy);
    require(isBidding(lot), AuctionError::endAuction);
    const AuctionItemRow& row = rowOfGuildAuction(lot);
    const std::int64_t whole = row.fixedPrice * lot.item.count;
    M_AuctionHouse::Won won;
    if (lot.item.form == 1 && offer.price >= whole) {
        spend(player, {{ResType::YUANBAO, whole}});
        giveBack(lot);
        lot.item.price = whole;
        lot.item.roleId = player.roleId();
        end(lot);
        recordSale(lot, 1);
        const GoodsAmount goods = goodsOf(lot);
        grant(player, {goods});
        won.reward = Goods{.goodsId = goods.goodsId, .count = goods.amount};
    } else {
        require(offer.price >= nextPrice(lot), AuctionError::priceEnough);
        spend(player, {{ResType::YUANBAO, offer.price}});
        giveBack(lot);
        lot.item.price = offer.price;
        lot.item.roleId = player.roleId();
        Outbids& outbids = player.state<Outbids>();
        if (!std::exchange(outbids.planned, true)) {
            player.after(kOutbidAfter, [flagId = *offer.flagId](Player& later) { outbid(flagId, later.roleId()); });
        }
    }
    tellAll(lot);
    return won;
}

// The lots of the player's auction of that kind.
std::vector<M_AuctionHouse::Item> lotsShown(Player& player, std::int64_t kind) {
    const House& all = houseOf(player.serverId());
    moveOn();
    std::vector<M_AuctionHouse::Item> lots;
    for (const Lot& lot : all.lots | std::views::values) {
        if (auctionOf(lot) == auctionOf(player, kind)) lots.push_back(lot.item);
    }
    return lots;
}

const std::vector<M_AuctionHouse::Sale>& salesShown(Player& player, std::int64_t kind) {
    House& all = houseOf(player.serverId());
    moveOn();
    static const std::vector<M_AuctionHouse::Sale> kNone;
    const auto sales = all.sales.find(auctionOf(player, kind));
    return sales == all.sales.end() ? kNone : sales->second;
}

}  // namespace

void showAuction(std::int64_t flag) {
    house().show = flag;
    for (Player* player : players()) player->push(M_AuctionHouse::onShow, flag);
}

std::vector<M_AuctionHouse::Item> auctionLotsOf(Player& player, int kind) {
    return lotsShown(player, kind);
}

STANDIN_FEATURE(guild_auction) {
    on(M_AuctionHouse::getShow, [](Player&) { return house().show; });
    on(M_AuctionHouse::getAuctionInfo, [](Player& player, std::int64_t kind) {
        M_AuctionHouse::Info reply{.bidRate = kind == kServerWide ? 0 : 120};
        reply.itemList = lotsShown(player, kind);
        const std::vector<M_AuctionHouse::Sale>& sales = salesShown(player, kind);
        reply.logs =
            std::vector<M_AuctionHouse::Sale>(sales.begin(), sales.begin() + std::min<size_t>(2, sales.size()));
        if (kind == kServerWide) reply.bidRate.unset();
        return reply;
    });
    on(M_AuctionHouse::getLogs, [](Player& player, std::int64_t kind) {
        M_AuctionHouse::Logs reply;
        reply.logs = salesShown(player, kind);
        return reply;
    });
    on(M_AuctionHouse::getAuctionPrice, [](Player& player, std::int64_t flagId) {
        const Lot& lot = lotFor(player, flagId);
        require(isBidding(lot), AuctionError::endAuction);
        return nextPrice(lot);
    });
    on(M_AuctionHouse::reqAuction, bid);
}

}  // namespace cloudstep::standin
