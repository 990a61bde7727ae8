// The items of a role, and using, selling and composing them.
#include "standin/features/bag.h"

#include <algorithm>
#include <map>

#include "game/stores/reddot/reddot_const.h"
#include "pb/errors/bag.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "standin/features/trackpoint.h"

namespace cloudstep::standin {
namespace {

// Ids only grow, so the map is in the order of arrival.
struct BagState {
    // Adding an item leaves references to the others valid, which callers holding an Item& rely
    // on. An item's own reference ends when takeItem uses it up and erases it.
    std::map<ItemId, Item> items;
};

struct ItemRules {
    // Called for each new record; a pile that merely grows does not call them.
    std::vector<std::function<void(Player&, GoodsId)>> gainHooks;
    // One counter for all roles, so no two items share an id, even across players.
    std::int64_t lastItemId = 1'000'000;
    std::map<GoodsType, std::function<void(Player&, Item&)>> fills;
    std::map<FastUseType, std::function<void(Player&, Item&)>> raises;
    // A use registered here goes before the general rules for using goods.
    std::map<GoodsId, std::function<void(Player&, Amount)>> uses;
};

const GoodsRow& rowOfBag(GoodsId goodsId) {
    return config<GoodsRow>().at(goodsId);
}

bool isResource(GoodsId goodsId) {
    // Resources are kept with the role and have no item record, so counting, spending and granting
    // all branch on this.
    return rowOfBag(goodsId).storePlace == BagType::ROLE;
}

// Runes lie in a bag that stacks, yet each has a level of its own.
bool piles(GoodsId goodsId) {
    const BagType bag = rowOfBag(goodsId).storePlace;
    return BagConst::stacks(bag) && bag != BagType::RUNES;
}

Item* firstOfBag(Player& player, GoodsId goodsId) {
    // The map is ordered by id, so this finds the oldest record of the goods.
    for (auto& [id, item] : player.state<BagState>().items) {
        if (*item.goodsId == goodsId) return &item;
    }
    return nullptr;
}

// Stores the record, then lets the fill of its goods type complete it, then calls the gain hooks,
// which therefore run with the filled item in the bag. Nothing is sent to the client here; the
// caller pushes the item.
Item& newItem(Player& player, GoodsId goodsId, Amount count) {
    ItemRules& rules = service<ItemRules>();
    const ItemId itemId(++rules.lastItemId);
    Item& item = player.state<BagState>().items[itemId];
    item = {.itemId = itemId, .goodsId = goodsId, .count = count};
    if (const auto fill = rules.fills.find(rowOfBag(goodsId).goodsType); fill != rules.fills.end()) {
        fill->second(player, item);
    }
    for (const auto& hook : rules.gainHooks) hook(player, goodsId);
    return item;
}

// A tab of souls or chips has its dot while one of its piles can be composed.
void markComposable(Player& player, BagType bag) {
    constexpr std::pair<BagType, int> kDots[] = {{BagType::SOUL, DiscipleRedDotCfg[1]},
                                                 {BagType::EQUIP_CHIP, EquipRedDotCfg[1]},
                                                 {BagType::EXCLUSIVE_EQUIP_CHIP, EquipExRedDotCfg[1]}};
    const auto isComplete = [](const Item* pile) {
        const GoodsRow& row = rowOfBag(pile->goodsId);
        // The need must be above 0, or a chip without one would count as complete at any count,
        // even a pile just emptied.
        return row.compound && row.compdNeed > 0 && pile->count >= row.compdNeed;
    };
    for (const auto& [dotted, dot] : kDots) {
        // Sets the dot either way, so it also goes out when the last complete pile is spent. Bags
        // not in the table are left alone.
        if (dotted == bag) setTrackPoint(player, dot, std::ranges::any_of(itemsIn(player, bag), isComplete));
    }
}

void grantItems(Player& player, const GoodsAmount& goods) {
    M_Bag::BagInfo push{.bagType = rowOfBag(goods.goodsId).storePlace};
    if (!piles(goods.goodsId)) {
        // Goods that do not pile get one record each: an amount of 3 makes three items of count 1,
        // sent in one push.
        for (Amount made = 0; made < goods.amount; ++made) push.itemList.push_back(newItem(player, goods.goodsId, 1));
    } else if (Item* pile = firstOfBag(player, goods.goodsId)) {
        pile->count += goods.amount;
        // The pile is sent with its whole new count, not with the amount added.
        push.itemList.push_back(*pile);
    } else {
        push.itemList.push_back(newItem(player, goods.goodsId, goods.amount));
    }
    player.push(M_Bag::onSynItems, push);
    markComposable(player, push.bagType);
}

ErrorCode lackOf(GoodsId goodsId) {
    if (goodsId == ResType::SILBER) return GameError::goldNotEnough;
    if (goodsId == ResType::YUANBAO) return GameError::gemNotEnough;
    if (goodsId == ResType::PHYSIC) return GameError::energyNotEnough;
    if (goodsId == ResType::JINGLI) return GameError::yuanQiEnough;
    // The resources with a code of their own are tested first; the others fall to the general code
    // for resources, and items to the one for goods.
    return isResource(goodsId) ? GameError::resourceNotEnough : GameError::goodsNotEnough;
}

// The row of a record of which the request names an amount that is held.
const GoodsRow& usedRow(Player& player, const M_Bag::UseRequest& use) {
    const Item& item = itemOf(player, use.itemId);
    // A negative number would pass the comparison with the count below, so it is refused first.
    require(use.useNum > 0, BagError::useItemInvalidparam);
    require(use.useNum <= item.count, GameError::goodsNotEnough);
    return rowOfBag(item.goodsId);
}

GoodsAmounts contentsOf(const GoodsRow& row, const M_Bag::UseRequest& use) {
    // Three packs whose param2 is 10 give 30 of the goods in param1.
    if (row.subType == UseSubType::pack) return {{GoodsId(row.param1), row.param2 * use.useNum}};
    if (row.subType == UseSubType::choiceBox) {
        const std::int64_t chosen = use.chooseDropIndex;
        // The choice counts from 1 and is checked before it is used as an index. The comparison
        // helper is there because the choice is signed and the size is not.
        require(chosen >= 1 && std::cmp_less_equal(chosen, row.param2Goods.size()), BagError::useItemInvalidparam);
        return timesGoods({row.param2Goods[static_cast<size_t>(chosen - 1)]}, use.useNum);
    }
    require(row.subType == UseSubType::randomBox, BagError::goodsCanNotUsed);
    GoodsAmounts rolled;
    // Each box is rolled on its own, so ten boxes can give ten different goods.
    for (Amount box = 0; box < use.useNum; ++box) rolled.push_back(rollDrop(static_cast<int>(row.param1)));
    return mergeGoods(rolled);
}

M_Bag::UseReply useItems(Player& player, const M_Bag::UseRequest& use) {
    // The row belongs to the config, so it stays valid after takeItem erases a used-up item.
    const GoodsRow& row = usedRow(player, use);
    require(levelOf(player) >= row.useLevel, BagError::levelNotEnouhg);
    const auto& uses = service<ItemRules>().uses;
    if (const auto own = uses.find(row.id); own != uses.end()) {
        // Taken before the registered use runs, so that use sees the bag without the goods. This
        // path returns no goods list and does not count toward the task below.
        takeItem(player, use.itemId, use.useNum);
        own->second(player, use.useNum);
        return {};
    }
    Amount taken = use.useNum;
    GoodsAmounts gained;
    if (row.goodsType == GoodsType::USE) {
        gained = contentsOf(row, use);
    } else if (row.goodsType == GoodsType::CONSUME && row.subType == ConsumeSubType::CHIPCOALESCE) {
        // Here the number asked for is that of results: with a param1 of 10, using 3 takes 30
        // chips. usedRow has checked only for 3, so it is takeItem that refuses when the 30 are
        // not there.
        taken *= row.param1;
        gained = {{GoodsId(row.param2), use.useNum}};
    } else if (row.goodsType == GoodsType::CONSUME && row.subType == ConsumeSubType::GODNAME) {
        gained = timesGoods(row.param2Goods, use.useNum);
    }
    // Goods that no branch above knows end here, before anything is taken.
    require(!gained.empty(), BagError::goodsCanNotUsed);
    takeItem(player, use.itemId, taken);
    countTask(player, "useItem", use.useNum);
    return {.goodsList = grant(player, gained)};
}

void sell(Player& player, const M_Bag::UseRequest& sale) {
    const GoodsAmount price = usedRow(player, sale).sellPrice;
    // A price of 0 means that the goods cannot be sold.
    require(price.amount > 0, BagError::goodsCanNotSaled);
    takeItem(player, sale.itemId, sale.useNum);
    grant(player, timesGoods({price}, sale.useNum));
}

void compoundBag(Player& player, const M_Bag::CompoundRequest& chips) {
    const GoodsRow& chip = rowOfBag(itemOf(player, chips.itemId).goodsId);
    require(chip.compound && chip.compdNeed > 0, BagError::cantCompound);
    // One composition per request, from the named pile alone; takeItem refuses when that pile is
    // short of the need.
    takeItem(player, chips.itemId, chip.compdNeed);
    grant(player, {{chip.compound, chip.compdCount}});
}

void useUpLevelItem(Player& player, const M_Bag::UpLevelRequest& use) {
    const GoodsRow* row = config<GoodsRow>().find(use.goodsId);
    require(row && row->goodsType == GoodsType::UPGRADE, BagError::goodsCanNotUsed);
    const auto& raises = service<ItemRules>().raises;
    const auto raise = raises.find(static_cast<FastUseType>(row->subType));
    require(raise != raises.end(), BagError::targetCanNotUse);
    // The request names two things: the goods that are used up and the item that they raise.
    // Holding the goods is checked before the item is touched.
    requireGoods(player, {{row->id, 1}});
    raise->second(player, itemOf(player, use.itemId));
    // Paid last, so a refusal from the raise costs nothing.
    spend(player, {{row->id, 1}});
}

// Some of every general goods.
void fillVeteransBag(Player& player) {
    const std::map<GoodsType, Amount> amounts{
        {GoodsType::CONSUME, 200}, {GoodsType::USE, 20}, {GoodsType::UPGRADE, 5}, {GoodsType::CHARGE_CARD, 1}};
    for (const GoodsRow& row : config<GoodsRow>()) {
        // Goods types not in the table are passed over.
        const auto amount = amounts.find(row.goodsType);
        if (amount != amounts.end()) grant(player, {{row.id, amount->second}});
    }
}

}  // namespace

Amount countOf(Player& player, GoodsId goodsId) {
    if (isResource(goodsId)) return resourceOf(player, goodsId);
    // Summed over all records, since goods that do not pile have one record per piece.
    Amount count = 0;
    for (const auto& [id, item] : player.state<BagState>().items) {
        if (*item.goodsId == goodsId) count += item.count;
    }
    return count;
}

void requireGoods(Player& player, const GoodsAmounts& cost) {
    for (const GoodsAmount& goods : cost) {
        // Comes before any lookup by id, and turns away negative amounts, which would otherwise
        // pass every check of what is held.
        require(goods.amount >= 0 && config<GoodsRow>().has(goods.goodsId), SystemError::argument);
    }
    // Merged first, so two entries of 60 against 100 held are refused together rather than passing
    // one by one.
    for (const GoodsAmount& goods : mergeGoods(cost)) {
        require(countOf(player, goods.goodsId) >= goods.amount, lackOf(goods.goodsId));
    }
}

void spend(Player& player, const GoodsAmounts& cost) {
    // The whole cost is checked before anything is taken, so a refusal leaves the bag and the
    // resources as they were.
    requireGoods(player, cost);
    GoodsAmounts resources;
    for (auto [goodsId, owed] : cost) {
        if (isResource(goodsId)) {
            resources.push_back({goodsId, -owed});
            continue;
        }
        while (owed > 0) {
            // Never null here, as the check above proved that enough is held. Each round empties
            // the oldest record or settles what is owed, so a cost of 3 unpiled goods takes three
            // records.
            const Item& item = *firstOfBag(player, goodsId);
            const Amount taken = std::min(owed, *item.count);
            takeItem(player, item.itemId, taken);
            owed -= taken;
        }
    }
    // Gathered as negative amounts and changed in one call.
    if (!resources.empty()) changeResources(player, resources);
}

std::vector<Goods> grant(Player& player, const GoodsAmounts& goods) {
    GoodsAmounts resources;
    for (const GoodsAmount& entry : goods) {
        if (isResource(entry.goodsId)) {
            // Resources are collected and changed together after the items; an item entry of 0 or
            // less is skipped.
            resources.push_back(entry);
        } else if (entry.amount > 0) {
            grantItems(player, entry);
        }
    }
    if (!resources.empty()) changeResources(player, resources);
    // Returns the goods as they were asked for, resources included, not the item records that came
    // of them.
    return toGoods(goods);
}

GoodsAmount rollDrop(int dropId) {
    const GoodsAmounts goods = getDropGoods(dropId);
    // Refused here because there must be at least one entry to pick from.
    require(!goods.empty(), GameError::goodsNotExist);
    return rng().pick(goods);
}

Item& grantItem(Player& player, GoodsId goodsId, const std::function<void(Item&)>& shape) {
    Item& item = newItem(player, goodsId, 1);
    // Runs after the type's fill and before the push, so it can override the fill and the client
    // gets the finished item.
    if (shape) shape(item);
    pushItem(player, item);
    return item;
}

Item* findItem(Player& player, ItemId itemId) {
    auto& items = player.state<BagState>().items;
    const auto found = items.find(itemId);
    return found == items.end() ? nullptr : &found->second;
}

Item& itemOf(Player& player, ItemId itemId) {
    Item* item = findItem(player, itemId);
    require(item, BagError::notFindItem);
    return *item;
}

std::vector<const Item*> allItems(Player& player) {
    // The pointers lead into the bag itself and hold only until an item is used up.
    std::vector<const Item*> all;
    for (const auto& [id, item] : player.state<BagState>().items) all.push_back(&item);
    return all;
}

std::vector<Item*> itemsIn(Player& player, BagType bag) {
    std::vector<Item*> found;
    for (auto& [id, item] : player.state<BagState>().items) {
        if (rowOfBag(item.goodsId).storePlace == bag) found.push_back(&item);
    }
    return found;
}

void pushItem(Player& player, const Item& item) {
    M_Bag::BagInfo push{.bagType = rowOfBag(item.goodsId).storePlace};
    push.itemList.push_back(item);
    player.push(M_Bag::onSynItems, push);
    markComposable(player, push.bagType);
}

void takeItem(Player& player, ItemId itemId, Amount count) {
    Item& item = itemOf(player, itemId);
    require(item.count >= count, GameError::goodsNotEnough);
    item.count -= count;
    // Sent while the record still exists, with count 0 when it is used up, so the client learns
    // that it is gone. Erasing first would leave the reference dangling.
    pushItem(player, item);
    if (item.count == 0) player.state<BagState>().items.erase(itemId);
}

void onNewItem(GoodsType type, std::function<void(Player&, Item&)> fill) {
    // One fill for each goods type; registering another replaces it.
    service<ItemRules>().fills[type] = std::move(fill);
}

void onItemGained(std::function<void(Player&, GoodsId)> hook) {
    // Hooks add up instead, and run in the order in which they were registered.
    service<ItemRules>().gainHooks.push_back(std::move(hook));
}

void onUseGoods(GoodsId goodsId, std::function<void(Player&, Amount)> use) {
    service<ItemRules>().uses[goodsId] = std::move(use);
}

void onUpLevelItem(FastUseType kind, std::function<void(Player&, Item&)> raise) {
    service<ItemRules>().raises[kind] = std::move(raise);
}

STANDIN_FEATURE(bag) {
    onNewRole([](Player& player) { grant(player, {{commonConfig<GoodsId>("VITALITY_BUY"), 2}}); });
    onVeteran(fillVeteransBag);
    on(M_Bag::getBagInfo, [](const Player& player, BagType bag) {
        M_Bag::BagInfo reply{.bagType = bag};
        for (const auto& [id, item] : player.state<BagState>().items) {
            if (rowOfBag(item.goodsId).storePlace == bag) reply.itemList.push_back(item);
        }
        return reply;
    });
    on(M_Bag::useItems, useItems);
    on(M_Bag::sell, sell);
    on(M_Bag::compound, compoundBag);
    on(M_Bag::useUpLevelItem, useUpLevelItem);
}

}  // namespace cloudstep::standin
