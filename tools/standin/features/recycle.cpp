// Resolving, rebirth and the sale of souls and chips. What comes back is what the client's own estimates say.
#include <set>

#include "game/inventory/equip/equip_model.h"
#include "game/roster/recycle/recycle_model.h"
#include "game/roster/runes/runes_model.h"
#include "pb/errors/bag.h"
#include "pb/errors/recycle.h"
#include "pb/errors/system.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/recycle.h"

namespace cloudstep::standin {
namespace {

const GoodsRow& rowOfRecycle(GoodsId goodsId) {
    return config<GoodsRow>().at(goodsId);
}

// Turns the kind named in an order into the goods type its items must have. A kind that is not
// listed is refused, so it never reaches the refund code.
GoodsType goodsTypeOf(std::int64_t kind) {
    switch (kind) {
        case RecycleConst::disciple: return GoodsType::DISCIPLE;
        case RecycleConst::equip: return GoodsType::EQUIP;
        case RecycleConst::daofa: return GoodsType::DAOFA;
        case RecycleConst::exclusive: return GoodsType::EXCLUSIVE_EQUIP;
        case RecycleConst::rune: return GoodsType::RUNES;
        default: refuse(SystemError::argument);
    }
}

std::vector<std::function<void(Player&, ItemId)>>& recycleChecks() {
    return service<std::vector<std::function<void(Player&, ItemId)>>>();
}

// Finds the item and returns it only if it may be given up; otherwise it refuses. Recycling and
// rebirth both go through here, for their previews too.
Item& freeItem(Player& player, ItemId itemId, std::int64_t kind) {
    Item& item = itemOf(player, itemId);
    // The kind comes from the client, so it is held against the item's own type. An equip sent as
    // a disciple is refused.
    require(rowOfRecycle(item.goodsId).goodsType == goodsTypeOf(kind), SystemError::argument);
    if (kind == RecycleConst::disciple) {
        // Other features' checks run for disciples only, and before the lineup test, so their
        // refusal is the one the player sees first.
        for (const auto& check : recycleChecks()) check(player, itemId);
    }
    if (!isInLineup(player, itemId)) return item;
    if (kind == RecycleConst::disciple) refuse(RecycleError::isDiscInLineup);
    refuse(kind == RecycleConst::rune ? RecycleError::isLineupRune : BagError::targetCanNotUse);
}

// All that was spent on it, then its own reward.
GoodsAmounts resolveOf(const Item& item) {
    // One item goes into each calculation, so only the first result is read. Types without a
    // calculation give the fixed reward of their row.
    switch (rowOfRecycle(item.goodsId).goodsType) {
        case GoodsType::DISCIPLE: return RecycleModel().calculateRecycleResourceDisciple({&item}).front().goodsList;
        case GoodsType::EQUIP: return RecycleModel::calculateRecycleResourceEquip({&item}).front().goodsList;
        case GoodsType::DAOFA: return RecycleModel::calculateRecycleResourceDaoFa({&item}).front().goodsList;
        case GoodsType::RUNES: return {{ResType::RUNE_EXP, RunesModel::gainedExp(item)}};
        default: return rowOfRecycle(item.goodsId).resolve;
    }
}

// All that was spent on it, with the copies that a disciple's breakthroughs consumed.
GoodsAmounts spentOn(const Item& item) {
    const GoodsAmounts& own = rowOfRecycle(item.goodsId).resolve;
    GoodsAmounts spent = resolveOf(item);
    // Without a reward of its own there is nothing to divide by or cut off below, and a rune's
    // refund is rune experience alone.
    if (own.empty() || item.runeData.has()) return spent;
    // Relies on resolveOf ending with the item's own reward, multiplied by the copies in it. If
    // that reward is 10 and the refund ends with 30, then 30 / 10 - 1 = 2 copies were consumed.
    // The row's last amount must not be 0.
    const Amount copies = spent.back().amount / own.back().amount - 1;
    // Cuts the own reward off the end, since the item itself stays with the player. The consumed
    // copies come back as whole disciples instead.
    spent.resize(spent.size() - own.size());
    if (copies > 0) spent.push_back({item.goodsId, copies});
    return spent;
}

M_Recycle::Refunds recycleOrder(Player& player, const M_Recycle::Order& order) {
    // A set drops repeats, so ids 5, 5 and 7 leave 2 against 3 and the order is refused. Otherwise
    // one item would be refunded twice. An empty order is refused too.
    const std::set<ItemId> distinct(order.itemIdList.begin(), order.itemIdList.end());
    require(!distinct.empty() && distinct.size() == order.itemIdList.size(), SystemError::argument);
    M_Recycle::Refunds reply;
    GoodsAmounts all;
    for (const ItemId itemId : order.itemIdList) {
        const GoodsAmounts refund = resolveOf(freeItem(player, itemId, order.type));
        reply.list.push_back({.goodsList = toGoods(refund)});
        all.insert(all.end(), refund.begin(), refund.end());
    }
    // With the flag set the order is only an estimate: the refunds are returned and nothing is
    // taken.
    if (order.flag) return reply;
    // Items go only after every one has passed freeItem, so a refusal halfway through the list
    // changes nothing.
    for (const ItemId itemId : order.itemIdList) takeItem(player, itemId);
    grant(player, mergeGoods(all));
    return reply;
}

// Moves what the order leaves alone from the disciple that is given up to the one that is reborn.
void keepUnchosen(const M_Recycle::Order& order, DiscipleData& givenUp, DiscipleData& reborn) {
    // givenUp starts with all the growth and reborn with none. The swap hands the growth to reborn
    // and also takes it out of givenUp, so what is kept is not refunded as well.
    if (!order.drugsFlag) std::swap(givenUp.drugs, reborn.drugs);
    if (order.excluFlag) return;
    std::swap(givenUp.quenchLv, reborn.quenchLv);
    std::swap(givenUp.quenchExp, reborn.quenchExp);
    std::swap(givenUp.recastLv, reborn.recastLv);
    std::swap(givenUp.proficLv, reborn.proficLv);
}

GoodsAmount debrisOf(const GoodsRow& row) {
    // A disciple breaks into its soul, anything else into its chip. The amount is the compdNeed of
    // that piece's own row, and an item without such a piece is refused.
    const GoodsId debris = row.goodsType == GoodsType::DISCIPLE ? row.soulId : row.chipId;
    require(static_cast<bool>(debris), RecycleError::equipQualityNot);
    return {debris, rowOfRecycle(debris).compdNeed};
}

// A rebirth costs yuanbao: a rune's own price, any other the common one. Refining an exclusive piece is free.
GoodsAmounts rebirthCostOf(const Item& item, std::int64_t kind) {
    if (kind == RecycleConst::exclusive) return {};
    const GoodsAmounts costs = kind == RecycleConst::rune ? rowOfRecycle(item.goodsId).costRecs
                                                          : commonConfig<GoodsAmounts>("rebirthCost", {});
    // Only the first entry of a price is charged. An empty list or an amount of 0 makes the
    // rebirth free.
    if (costs.empty() || costs.front().amount <= 0) return {};
    return {costs.front()};
}

M_Recycle::Refund rebirth(Player& player, const M_Recycle::Order& order) {
    Item& item = freeItem(player, order.itemId, order.type);
    const GoodsAmounts cost = rebirthCostOf(item, order.type);
    // Stands before the preview returns, so a player who cannot pay is refused the estimate as
    // well.
    requireGoods(player, cost);
    const bool isRefined = order.type == RecycleConst::exclusive;
    // Both are copies, so the player's item stays untouched until the order is known to be real.
    Item givenUp = item;
    Item reborn = item;
    resetGrowth(reborn);
    // With debrisFlag the disciple itself is broken up, so there is nothing to keep and all its
    // growth is refunded.
    if (item.discipleData.has() && !order.debrisFlag) {
        keepUnchosen(order, givenUp.discipleData, reborn.discipleData);
        // The swaps changed levels after resetGrowth, so the attributes have to be worked out
        // again.
        updateAttrs(reborn);
    }
    // A refined piece is gone afterwards and pays its own reward too. Otherwise only what was
    // spent on the item comes back.
    GoodsAmounts refund = isRefined ? resolveOf(item) : spentOn(givenUp);
    if (order.debrisFlag) refund.push_back(debrisOf(rowOfRecycle(item.goodsId)));
    if (order.flag) return {.goodsList = toGoods(refund)};

    spend(player, cost);
    if (isRefined || order.debrisFlag) {
        takeItem(player, order.itemId);
    } else {
        // item refers to the player's own entry, so this assignment is what resets it. The push
        // then shows the client the new state.
        item = reborn;
        pushItem(player, item);
    }
    return {.goodsList = grant(player, refund)};
}

M_Recycle::Refund selling(Player& player, const M_Recycle::Sale& sale) {
    const GoodsAmounts sold = toAmounts(sale.goodsList);
    requireGoods(player, sold);
    GoodsAmounts gained;
    for (const GoodsAmount& goods : sold) {
        const GoodsRow& row = rowOfRecycle(goods.goodsId);
        if (sale.type == RecycleConst::chipsForStars) {
            require(row.resolveUpStar, BagError::goodsCanNotSaled);
            // One draw serves the whole entry: 5 chips of one kind give 5 of a single random
            // reward.
            gained.push_back({rng().pick(EquipModel::getEquipWakeResolveReward()), goods.amount});
            continue;
        }
        require(!row.sellReward.empty(), BagError::goodsCanNotSaled);
        // The reward is multiplied by the number sold: 3 goods at 200 each bring 600.
        for (const GoodsAmount& reward : timesGoods(row.sellReward, goods.amount)) gained.push_back(reward);
    }
    // Taken only after every entry has proved saleable, so one refused entry leaves the whole sale
    // undone.
    spend(player, sold);
    return {.goodsList = grant(player, mergeGoods(gained))};
}

}  // namespace

// Checks add up and run in the order of registration. Each one objects by refusing, as its return
// value is void.
void onRecycleCheck(std::function<void(Player&, ItemId)> check) {
    recycleChecks().push_back(std::move(check));
}

STANDIN_FEATURE(recycle) {
    on(M_Recycle::recycle, recycleOrder);
    on(M_Recycle::rebirth, rebirth);
    on(M_Recycle::selling, selling);
}

}  // namespace cloudstep::standin
