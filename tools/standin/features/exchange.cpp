// The homeland's stalls: three sell slots and three orders a stall, listed for a day; friends buy from the sell
// slots and sell into the orders, the owner earning the price less the trade tax, or receiving the goods paid for in
// advance; a log of the trades, pushed to an owner who is online, and the report of what was traded while away.
#include "standin/features/exchange.h"

#include <map>

#include "game/homeland/exchange/exchange_config.h"
#include "game/homeland/exchange/exchange_const.h"
#include "pb/errors/game.h"
#include "pb/errors/homelandtrade.h"
#include "pb/errors/relation.h"
#include "pb/errors/systemopen.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kListingSeconds = 24 * 3600;

using ExchangeSlot = M_HomelandTrade::Slot;
using ExchangeTradeLog = M_HomelandTrade::TradeLog;

// What one owner has on offer, together with the trades made there. On both shelves the slot
// numbered n sits at position n - 1.
struct Stall {
    std::vector<ExchangeSlot> sell;
    std::vector<ExchangeSlot> buy;
    std::vector<ExchangeTradeLog> log;
    // Raised by a trade and shown to the owner alone.
    bool rewardFlag = false;
    // Trades made while the owner was not online gather in these two lists until the report
    // empties them.
    std::vector<Goods> soldAway;
    std::vector<Goods> boughtAway;
};

// A role's stall, and one of each made-up player's on each server, by the server whose roles find it so (none for a
// role's) and the owner: a made-up player sits on every server, and what the roles of one trade with it is theirs.
struct Stalls {
    // The slots and stalls handed out by reference or pointer rely on the map, whose entries stay
    // where they are when others are added. A role is filed under {0, roleId}, a made-up player
    // under {serverId, roleId}.
    std::map<std::pair<std::int64_t, std::int64_t>, Stall> byServerAndRole;
};

// An empty slot carries its number and no goodsId, and the missing goodsId is what marks it as
// empty.
std::vector<ExchangeSlot> emptyShelf() {
    std::vector<ExchangeSlot> shelf;
    for (int index = 1; index <= ExchangeConst::kSlots; ++index) shelf.push_back({.index = index});
    return shelf;
}

ExchangeSlot listed(int index, std::int64_t goodsId, Amount count, std::int64_t hoursLeft) {
    return {.index = index, .goodsId = GoodsId(goodsId), .count = count, .expireTime = now() + hoursLeft * 3600};
}

// A made-up player's stall, the same for every visitor: a few goods, one sold out, and two orders.
Stall strangerStall(std::int64_t roleId) {
    Stall stall{.sell = emptyShelf(), .buy = emptyShelf()};
    const bool odd = roleId % 2 == 1;
    // The parity of the id picks between two assortments: an odd id offers 6 of goods 132002 and
    // an even one 9. The times run from the moment the stall is first looked up.
    stall.sell[0] = listed(1, 132002, odd ? 6 : 9, 20);
    stall.sell[1] = listed(2, odd ? 134001 : 101062, 3, 30);
    stall.sell[2] = listed(3, 132003, 0, 5);
    stall.buy[0] = listed(1, 132001, 10, 12);
    stall.buy[1] = listed(2, odd ? 135001 : 134002, 2, 40);
    return stall;
}

// A role's listing whose day is over leaves its slot, and what it did not trade goes back to the role: the goods
// unsold, or the price paid in advance for what the order did not get.
void endListings(std::int64_t owner, Stall& stall) {
    Player* role = findPlayer(owner);
    // Without a player there is no one to give anything back to, so the listings are left as they
    // stand.
    if (!role) return;
    for (const bool sellShelf : {true, false}) {
        for (ExchangeSlot& slot : sellShelf ? stall.sell : stall.buy) {
            // A listing ends in the very second of its expireTime, which agrees with slotFree and
            // friendSlot.
            if (!slot.goodsId.has() || slot.expireTime.orElse(0) > now()) continue;
            // Only the untraded remainder goes back. An order for 10 that received 4 returns the
            // price of 6, and one that was filled returns nothing.
            const Amount left = slot.count.orElse(0);
            if (left > 0 && sellShelf) {
                grant(*role, {{*slot.goodsId, left}});
            } else if (const TradePriceRow* row = config<TradePriceRow>().find(*slot.goodsId); left > 0 && row) {
                grant(*role, {{row->resourceId, row->price * left}});
            }
            // Clearing the goods along with the count keeps a later look at the stall from paying
            // the remainder back again.
            slot = {.index = slot.index};
        }
    }
}

// Finds a stall, making it on first sight, whoever looks. Gives null for an id that belongs to no
// one, and files nothing for it.
Stall* stallOf(std::int64_t serverId, std::int64_t roleId) {
    auto& all = service<Stalls>().byServerAndRole;
    const bool madeUp = findStranger(roleId) != nullptr;
    const std::pair place{madeUp ? serverId : 0, roleId};
    if (const auto found = all.find(place); found != all.end()) {
        // Expired listings are settled on lookup, there being no timer for it, so callers get a
        // stall whose finished slots are already empty when the owner is a player.
        endListings(roleId, found->second);
        return &found->second;
    }
    if (!anyoneById(roleId)) return nullptr;
    Stall stall = madeUp ? strangerStall(roleId) : Stall{.sell = emptyShelf(), .buy = emptyShelf()};
    return &all.emplace(place, std::move(stall)).first->second;
}

// The role's own.
Stall& stallOf(Player& player) {
    // Relies on anyoneById knowing the player's own id, since the pointer is not checked.
    return *stallOf(player.serverId(), player.roleId());
}

// Goods without a price row cannot be traded, and the request is refused.
const TradePriceRow& rowOfExchange(GoodsId goodsId) {
    const TradePriceRow* row = config<TradePriceRow>().find(goodsId);
    require(row != nullptr, HomelandTradeError::cantTrade);
    return *row;
}

ExchangeSlot& slotOn(std::vector<ExchangeSlot>& shelf, std::int64_t index) {
    // Slots are numbered from 1 in requests. A missing index reaches this as 0 and is refused,
    // before the subtraction could leave the shelf.
    require(index >= 1 && index <= ExchangeConst::kSlots, SystemError::argument);
    return shelf[static_cast<size_t>(index - 1)];
}

Amount taxOn(Amount total) {
    const Amount percent = commonConfig<Amount>("tradeTallage", 0);
    // Rounds up to a whole unit. At 5 percent a total of 100 is taxed 5 and a total of 101 is
    // taxed 6. Without a configured rate there is no tax.
    return total <= 0 ? 0 : (total * percent + 99) / 100;
}

// Builds the owner's log line: type 2 when someone bought from the sell shelf, type 1 when someone
// sold into an order. A doer who can't be found still gives an entry, with an empty name and
// quality 1.
ExchangeTradeLog entryBy(std::int64_t doer, int type, GoodsId goodsId, Amount count, const GoodsAmount& paid) {
    const std::optional<PlayerData> other = anyoneById(doer);
    return {.type = type,
            .goodsId = goodsId,
            .count = count,
            .time = now(),
            .resId = paid.goodsId,
            .resCount = paid.amount,
            .nickname = other ? *other->nickname : std::string(),
            .quality = other ? other->quality.orElse(1) : 1,
            .godNameLv = other ? other->godNameLv.orElse(0) : 0};
}

// The owner hears of a trade at once when online, or else in the report of the next visit to the stall.
void tellOwnerExchange(std::int64_t owner, Stall& stall, const ExchangeTradeLog& entry) {
    stall.log.push_back(entry);
    stall.rewardFlag = true;
    if (Player* player = findPlayer(owner); player && isOnline(owner)) {
        player->push(M_HomelandTrade::onNewLog, entry);
        // Leaving here keeps a trade that was pushed out of the report of what happened while
        // away.
        return;
    }
    (entry.type == 2 ? stall.soldAway : stall.boughtAway).push_back({.goodsId = *entry.goodsId, .count = *entry.count});
}

M_HomelandTrade::TradeInfo infoOfExchange(Player& player, std::int64_t owner) {
    Stall* stall = stallOf(player.serverId(), owner);
    require(stall != nullptr, RelationError::notFindRole);
    M_HomelandTrade::TradeInfo info{.sellList = stall->sell, .wantBuyList = stall->buy, .tradeLog = stall->log};
    info.tradeLog.edit();
    // Visitors see the same shelves and log, but the flag stays down for them.
    info.rewardFlag = owner == player.roleId() && stall->rewardFlag;
    return info;
}

bool slotFree(const ExchangeSlot& slot) {
    // A slot that is sold out can be used again at once, without waiting for its day to end.
    return !slot.goodsId.has() || slot.count.orElse(0) <= 0 || slot.expireTime.orElse(0) <= now();
}

ExchangeSlot postOwn(Player& player, const M_HomelandTrade::TradeOrder& order, bool sellShelf) {
    const TradePriceRow& row = rowOfExchange(*order.goodsId);
    const auto& systems = sellShelf ? ExchangeConst::kSellSystems : ExchangeConst::kBuySystems;
    const std::int64_t index = order.index.orElse(0);
    Stall& stall = stallOf(player);
    // slotOn has to come before the next check, because it proves the index in range before
    // systems is read with it.
    ExchangeSlot& slot = slotOn(sellShelf ? stall.sell : stall.buy, index);
    require(isOpen(player, systems[static_cast<size_t>(index - 1)]), SystemOpenError::sysNotOpen);
    require(slotFree(slot), HomelandTradeError::gridBeUsed);
    const Amount count = order.count.orElse(0);
    require(count >= 1, SystemError::argument);
    require(count <= row.maxNum, HomelandTradeError::overPutMaxNum);
    // A sale takes the goods now, an order its price in advance.
    spend(player, {sellShelf ? GoodsAmount{row.id, count} : GoodsAmount{row.resourceId, row.price * count}});
    // The slot is filled only after the payment has gone through, so a refused payment lists
    // nothing.
    slot = listed(static_cast<int>(index), row.id.value(), count, kListingSeconds / 3600);
    return slot;
}

// Makes the checks that buying and selling share and returns the slot itself, not a copy, so that
// the caller can lower its count.
ExchangeSlot& friendSlot(Player& player, const M_HomelandTrade::TradeOrder& order, bool sellShelf) {
    const std::int64_t owner = order.friendId->value();
    // Nobody trades with their own stall.
    require(owner != player.roleId(), SystemError::illegalOperation);
    require(areFriends(player, owner), RelationError::noHasRelation);
    Stall* stall = stallOf(player.serverId(), owner);
    require(stall != nullptr, RelationError::notFindRole);
    ExchangeSlot& slot = slotOn(sellShelf ? stall->sell : stall->buy, order.index.orElse(0));
    // The slot may have been relisted since the visitor looked, so the goods named in the order
    // must still be the ones on it.
    require(slot.goodsId.has() && *slot.goodsId == *order.goodsId, HomelandTradeError::sellOut);
    require(slot.count.orElse(0) > 0 && slot.expireTime.orElse(0) > now(), HomelandTradeError::sellOut);
    const Amount count = order.count.orElse(0);
    require(count >= 1, SystemError::argument);
    // Asking for more than is left refuses the whole order; no part of it is filled.
    require(count <= *slot.count, sellShelf ? HomelandTradeError::sellOut : HomelandTradeError::overWantBuy);
    return slot;
}

ExchangeSlot buyGoods(Player& player, const M_HomelandTrade::TradeOrder& order) {
    ExchangeSlot& slot = friendSlot(player, order, true);
    const TradePriceRow& row = rowOfExchange(*order.goodsId);
    // friendSlot has refused a missing count, so it can be read directly.
    const Amount count = *order.count;
    const Amount total = row.price * count;
    spend(player, {{row.resourceId, total}});
    grant(player, {{row.id, count}});
    // Lowered before stallOf is called again below, since that call may end the listing and give
    // back whatever the slot still counts.
    slot.count = *slot.count - count;
    const std::int64_t owner = order.friendId->value();
    // The buyer pays in full and the tax comes off the seller's side. At a price of 50 and 5
    // percent, 3 pieces cost 150, the tax is 7.5 rounded up to 8, and the seller gets 142. If the
    // owner is no player, only the slot and the log change.
    if (Player* seller = findPlayer(owner)) grant(*seller, {{row.resourceId, total - taxOn(total)}});
    tellOwnerExchange(owner, *stallOf(player.serverId(), owner),
                      entryBy(player.roleId(), 2, row.id, count, {row.resourceId, total - taxOn(total)}));
    return slot;
}

ExchangeSlot sellGoods(Player& player, const M_HomelandTrade::TradeOrder& order) {
    ExchangeSlot& slot = friendSlot(player, order, false);
    const TradePriceRow& row = rowOfExchange(*order.goodsId);
    const Amount count = *order.count;
    const Amount total = row.price * count;
    spend(player, {{row.id, count}});
    // Here the visitor is the seller and so bears the tax: 2 pieces at 50 bring 95 at 5 percent.
    grant(player, {{row.resourceId, total - taxOn(total)}});
    slot.count = *slot.count - count;
    const std::int64_t owner = order.friendId->value();
    // The owner paid when posting the order, so it only receives goods now. The log still names
    // the full price.
    if (Player* buyer = findPlayer(owner)) grant(*buyer, {{row.id, count}});
    tellOwnerExchange(owner, *stallOf(player.serverId(), owner),
                      entryBy(player.roleId(), 1, row.id, count, {row.resourceId, total}));
    return slot;
}

M_HomelandTrade::TradeReport report(Player& player) {
    Stall& stall = stallOf(player);
    // Taking the lists out as they are read makes a trade appear in one report only.
    M_HomelandTrade::TradeReport reply{.sellList = std::exchange(stall.soldAway, {}),
                                       .wantBuyList = std::exchange(stall.boughtAway, {})};
    reply.sellList.edit();
    reply.wantBuyList.edit();
    return reply;
}

void seedVeteranExchange(Player& player) {
    Stall& stall = stallOf(player);
    stall.sell[0] = listed(1, 132001, 8, 20);
    stall.buy[0] = listed(1, 134002, 2, 26);
    const std::vector<Stranger>& cast = strangers();
    // At most three entries, fewer when there are fewer made-up players. The middle one sold into
    // the order; the other two bought.
    for (size_t place = 0; place < 3 && place < cast.size(); ++place) {
        const std::int64_t doer = cast[place].player.roleId->value();
        ExchangeTradeLog entry = entryBy(doer, place == 1 ? 1 : 2, GoodsId(place == 1 ? 134002 : 132001), 2,
                                         {GoodsId(100045), place == 1 ? 90 : 10});
        // Places 0, 1 and 2 lie five, four and three hours back, so the oldest comes first, as
        // when trades append to the log.
        entry.time = now() - 3600 * static_cast<std::int64_t>(5 - place);
        stall.log.push_back(entry);
    }
    stall.rewardFlag = true;
    // These lists only fill the report; no goods or money change hands for them.
    stall.soldAway = {{.goodsId = GoodsId(132001), .count = 4},
                      {.goodsId = GoodsId(132002), .count = 2},
                      {.goodsId = GoodsId(134001), .count = 1},
                      {.goodsId = GoodsId(132003), .count = 3}};
    stall.boughtAway = {{.goodsId = GoodsId(134002), .count = 1}};
    grant(player, {{GoodsId(100045), 5000}, {GoodsId(132003), 6}, {GoodsId(101062), 2}});
}

}  // namespace

M_HomelandTrade::Slot* stallSlotOf(std::int64_t serverId, std::int64_t owner, bool sellShelf, int index) {
    // The lookup settles expired listings of a player's stall first, so the slot returned may just
    // have been emptied.
    Stall* stall = stallOf(serverId, owner);
    if (!stall || index < 1 || index > ExchangeConst::kSlots) return nullptr;
    return &(sellShelf ? stall->sell : stall->buy)[static_cast<size_t>(index - 1)];
}

bool strangerTrades(Player& owner, bool sellShelf, int index, Amount count) {
    ExchangeSlot* slot = stallSlotOf(owner.serverId(), owner.roleId(), sellShelf, index);
    // Time needs no check of its own, because the lookup has already emptied the owner's expired
    // slots. The last condition also guards the remainder below against dividing by zero.
    if (!slot || !slot->goodsId.has() || slot->count.orElse(0) < count || strangers().empty()) return false;
    const TradePriceRow* row = config<TradePriceRow>().find(*slot->goodsId);
    if (!row) return false;
    slot->count = *slot->count - count;
    const Amount total = row->price * count;
    // The slot's number picks the partner, so a slot keeps the same one. The remainder holds it in
    // range: with two made-up players, slots 1, 2 and 3 go to positions 1, 0 and 1.
    const std::int64_t doer = strangers()[static_cast<size_t>(index) % strangers().size()].player.roleId->value();
    if (sellShelf) {
        grant(owner, {{row->resourceId, total - taxOn(total)}});
        tellOwnerExchange(owner.roleId(), stallOf(owner),
                          entryBy(doer, 2, row->id, count, {row->resourceId, total - taxOn(total)}));
    } else {
        // No money moves, as the price was taken when the order was posted.
        grant(owner, {{row->id, count}});
        tellOwnerExchange(owner.roleId(), stallOf(owner), entryBy(doer, 1, row->id, count, {row->resourceId, total}));
    }
    return true;
}

STANDIN_FEATURE(exchange) {
    onVeteran(seedVeteranExchange);
    on(M_HomelandTrade::getTradeInfo,
       [](Player& player, RoleId owner) { return infoOfExchange(player, owner.value()); });
    on(M_HomelandTrade::putaway,
       [](Player& player, const M_HomelandTrade::TradeOrder& order) { return postOwn(player, order, true); });
    on(M_HomelandTrade::wantBuy,
       [](Player& player, const M_HomelandTrade::TradeOrder& order) { return postOwn(player, order, false); });
    on(M_HomelandTrade::buyGoods, buyGoods);
    on(M_HomelandTrade::sellGoods, sellGoods);
    on(M_HomelandTrade::reqTradeReport, report);
}

}  // namespace cloudstep::standin
