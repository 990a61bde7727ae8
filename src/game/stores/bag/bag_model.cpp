/*
 * Keeps each item record once, in `_records`, and indexes it by pointer twice: in its bag's list,
 * in bag order, and in a per-goods `Holding` with a running sum. setBagInfo loads a bag, and only
 * a loaded bag takes in new records from updateBagInfo. The features' replies then edit single
 * records, and those edits that are announced go out through the same EVENT_BAG_INFO_CHANGED as
 * the pushes. A change of goods or count has to go through add, replace or remove, or the holdings
 * drift from the records.
 */
#include "game/stores/bag/bag_model.h"

#include <algorithm>
#include <tuple>

#include "game/base/windows/bag_windows.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "runtime/log.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

const GoodsRow& rowOfBagModel(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

BagType homeOf(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? row->storePlace : BagType::ROLE;
}

// A record without an expiry time never expires; one whose time equals the server's has already
// expired.
bool isExpired(const Item& item) {
    return item.expiredTime.has() && item.expiredTime <= serverTime().getTime();
}

// Sorts by a key that is worked out once for each record.
template <class KeyOf>
Items sortedByBagModel(const Items& items, KeyOf keyOf) {
    // The second half of each pair is the record's index, so equal keys keep their incoming order
    // although std::sort is not stable. An empty list is fine: `items.front()` stands inside
    // decltype and is not evaluated.
    std::vector<std::pair<decltype(keyOf(*items.front())), size_t>> keys;
    for (const Item* item : items) keys.emplace_back(keyOf(*item), keys.size());
    std::sort(keys.begin(), keys.end());
    Items sorted;
    for (const auto& key : keys) sorted.push_back(items[key.second]);
    return sorted;
}

// The amount may be negative, so an entry can end at zero or below;
// updateDiscipleDrugsDataForRecycle sweeps such entries out after calling this.
void addDrug(DiscipleData& disciple, const GoodsAmount& drug) {
    for (Goods& taken : disciple.drugs) {
        if (*taken.goodsId != drug.goodsId) continue;
        taken.count += drug.amount;
        return;
    }
    disciple.drugs.push_back({.goodsId = drug.goodsId, .count = drug.amount});
}

// A push says nothing of the step.
BagPatch patchOf(EquipOp op) {
    switch (op) {
        case EquipOp::strengthen: return BagPatch::strengthen;
        case EquipOp::refine: return BagPatch::refine;
        case EquipOp::upStar: return BagPatch::upStar;
    }
    return BagPatch::equip;
}

}  // namespace

BagModel::BagModel() = default;
BagModel::~BagModel() = default;

void BagModel::Bag::hold(const Item& item) {
    Holding& holding = holdings[item.goodsId];
    holding.records.push_back(&item);
    holding.total += item.count;
}

// Must run while the record still has its old goods and count, which decide what is taken away.
// The holding may stay behind without records; findHolding treats that as not held.
void BagModel::Bag::release(const Item& item) {
    Holding& holding = holdings[item.goodsId];
    std::erase(holding.records, &item);
    holding.total -= item.count;
}

void BagModel::setBagInfo(const M_Bag::BagInfo& reply) {
    Bag& bag = _bags[reply.bagType];
    // Fires no event. The records leave `_records` while the bag's pointers to them are still
    // good, and ItemId(...) copies the key so that it does not live in the record being destroyed.
    for (const Item* item : bag.records) _records.erase(ItemId(item->itemId));
    bag = {};
    _records.reserve(_records.size() + reply.itemList.size());
    for (const Item& item : reply.itemList) {
        // The id may still sit in another bag or come twice in the reply; the later record wins.
        // With id 7 listed at count 2 and then 5, one record of 5 remains. A count of 0 is kept
        // here, while a push of 0 deletes.
        remove(item.itemId);
        if (item.count >= 0) add(bag, item);
    }
}

void BagModel::updateBagInfo(const M_Bag::BagInfo& push) {
    for (const Item& item : push.itemList) {
        // A record cannot hold fewer than none: one pushed so is gone, as with none.
        if (item.count <= 0) {
            remove(item.itemId);
        } else if (const auto stored = _records.find(item.itemId); stored != _records.end()) {
            replace(stored->second, item);
        } else {
            addPushed(item);
        }
    }
    // Fired once, after the whole push is in the store. `data` points at the caller's message, so
    // it is no use to a listener beyond that message's life.
    EVENT_BAG_INFO_CHANGED.fire({.data = &push});
}

// The id must not be stored yet: try_emplace would keep the old record and its pointer would be
// listed again. Both callers see to that beforehand. The pointers survive growth of the map, since
// an unordered_map does not move its elements on a rehash.
void BagModel::add(Bag& bag, const Item& item) {
    const Stored& stored = _records.try_emplace(item.itemId, item, &bag).first->second;
    bag.records.push_back(&stored.item);
    bag.hold(stored.item);
}

// The goods' row picks the bag. Only setBagInfo creates entries in `_bags`, so a push for a bag
// not loaded yet is logged and dropped.
void BagModel::addPushed(const Item& item) {
    const GoodsRow* row = config<GoodsRow>().find(item.goodsId);
    if (!row) return log4misc.error("物品存放位置缺配置：{}", item.itemId);
    const auto bag = _bags.find(row->storePlace);
    if (bag == _bags.end()) return log4misc.error("错误的物品进背包:{}", item.itemId);
    add(bag->second, item);
}

// The record keeps its bag and its place in the list even when its goods change. `item` must not
// be the stored record itself, because the old goods and count are still read before they are
// overwritten.
void BagModel::replace(Stored& stored, const Item& item) {
    Bag& bag = *stored.bag;
    if (*stored.item.goodsId == *item.goodsId) {
        bag.holdings[item.goodsId].total += item.count - stored.item.count;
        stored.item = item;
        return;
    }
    bag.release(stored.item);
    stored.item = item;
    // Gathered afresh, so that the records of its new goods stay in bag order.
    bag.holdings.erase(item.goodsId);
    // With A, B, C in the bag and B, C already of the new goods, a changed A gives A, B, C; a
    // plain hold would have put it last.
    for (const Item* record : bag.records) {
        if (*record->goodsId == *item.goodsId) bag.hold(*record);
    }
}

// Unknown ids are ignored, so callers need no check. The map entry goes last, as `item` and `bag`
// refer into it.
void BagModel::remove(ItemId itemId) {
    const auto found = _records.find(itemId);
    if (found == _records.end()) return;
    const auto& [item, bag] = found->second;
    bag->release(item);
    std::erase(bag->records, &item);
    _records.erase(found);
}

const Item* BagModel::getGoodsInfoByItemId(ItemId itemId) const {
    const auto found = _records.find(itemId);
    return found == _records.end() ? nullptr : &found->second.item;
}

// Sub-records may be edited through this pointer, but not goods or count, since the holding would
// not follow.
Item* BagModel::editableItem(ItemId itemId) {
    const auto found = _records.find(itemId);
    return found == _records.end() ? nullptr : &found->second.item;
}

const Item& BagModel::item(ItemId itemId) const {
    const Item* found = getGoodsInfoByItemId(itemId);
    if (!found) fail("the bag has no item {}", itemId);
    return *found;
}

const DiscipleData* BagModel::getDiscipleDataByItemId(ItemId itemId) const {
    const Item* found = getGoodsInfoByItemId(itemId);
    return found && found->discipleData.has() ? &*found->discipleData : nullptr;
}

GoodsId BagModel::getDiscipleGoodsIdByItemId(ItemId itemId) const {
    const Item* found = getGoodsInfoByItemId(itemId);
    return found ? *found->goodsId : GoodsId();
}

BagType BagModel::getBagTypeByItemId(ItemId itemId) const {
    return rowOfBagModel(item(itemId)).storePlace;
}

// The found id is cached, not the pointer. Once its record is gone, the lookup fails and the
// disciple bag is scanned again.
const Item* BagModel::getLeaderData() const {
    if (const Item* known = getGoodsInfoByItemId(_leadItemId)) return known;
    for (const Item* disciple : getBagDataByBagType(BagType::DISCIPLE)) {
        if (!disciple->discipleData.isLeading) continue;
        _leadItemId = disciple->itemId;
        return disciple;
    }
    return nullptr;
}

const BagModel::Holding* BagModel::findHolding(GoodsId goodsId, BagType bag) const {
    const auto loaded = _bags.find(bag);
    if (loaded == _bags.end()) return nullptr;
    const auto held = loaded->second.holdings.find(goodsId);
    // A holding emptied by release counts as null, which lets callers use `records.front()`
    // unchecked.
    return held == loaded->second.holdings.end() || held->second.records.empty() ? nullptr : &held->second;
}

Items BagModel::getGoodsById(GoodsId goodsId, std::optional<BagType> bag) const {
    const BagType place = bag.value_or(homeOf(goodsId));
    const Holding* holding = findHolding(goodsId, place);
    if (!holding) return {};
    return BagConst::stacks(place) ? Items{holding->records.front()} : holding->records;
}

const Item* BagModel::getUniqueGoodsById(GoodsId goodsId, std::optional<BagType> bag) const {
    if (!goodsId) fail("goodsId不存在");
    const BagType place = bag.value_or(homeOf(goodsId));
    if (!BagConst::stacks(place)) fail("背包类型错误 必须是可以叠加类型:{}", goodsId);
    const Holding* holding = findHolding(goodsId, place);
    return holding ? holding->records.front() : nullptr;
}

Amount BagModel::getGoodsCountById(GoodsId goodsId, std::optional<BagType> bag,
                                   std::optional<bool> excludeExpired) const {
    const BagType home = homeOf(goodsId);
    if (home == BagType::ROLE) return model<RoleModel>().getResNum(goodsId);
    const BagType place = bag.value_or(home);
    const Holding* holding = findHolding(goodsId, place);
    if (!holding) return 0;

    const bool onlyValid = excludeExpired.value_or(place == BagType::ACT || place == BagType::CARD);
    const auto countOf = [onlyValid](const Item* item) { return onlyValid && isExpired(*item) ? 0 : *item->count; };
    if (BagConst::stacks(place)) return countOf(holding->records.front());
    // The running sum includes expired records, so it serves only when those count. With records
    // of 5, 3 and 2, the 3 expired, the walk below gives 7 where the sum says 10.
    if (!onlyValid) return holding->total;
    Amount total = 0;
    for (const Item* item : holding->records) total += countOf(item);
    return total;
}

bool BagModel::isResLack(const GoodsAmount& needed) const {
    return getGoodsCountById(needed.goodsId) < needed.amount;
}

// The setting's order is the preference: the first goods with a count above zero wins, however
// many of a later one are held. An empty id means none is held.
GoodsId BagModel::firstHeld(const std::string& setting) const {
    for (const GoodsId goodsId : commonConfig<std::vector<GoodsId>>(setting)) {
        if (getGoodsCountById(goodsId) > 0) return goodsId;
    }
    return {};
}

GoodsId BagModel::findVitalityGoodsIdInBag() const {
    return firstHeld("VITALITY");
}

GoodsId BagModel::getVitalityBuyGoodsId() const {
    return commonConfig<GoodsId>("VITALITY_BUY");
}

GoodsId BagModel::findYuanqiGoodsIdInBag() const {
    return firstHeld("YUANQI");
}

GoodsId BagModel::getYuanqiBuyGoodsId() const {
    return commonConfig<GoodsId>("YUANQI_BUY");
}

Items BagModel::getBagDataByBagType(BagType bag) const {
    const auto loaded = _bags.find(bag);
    return loaded == _bags.end() ? Items() : loaded->second.records;
}

int BagModel::getGoodsCountByType(BagType bag) const {
    const auto loaded = _bags.find(bag);
    return loaded == _bags.end() ? 0 : static_cast<int>(loaded->second.records.size());
}

Items BagModel::getBagDataByFilter(BagType bag, const std::function<bool(const Item&, const GoodsRow&)>& keep) const {
    Items items = getBagDataByBagType(bag);
    std::erase_if(items, [&keep](const Item* item) { return !keep(*item, rowOfBagModel(*item)); });
    return items;
}

Items BagModel::getBagDataByGoodsType(GoodsType type, BagType bag, std::optional<int> subType) const {
    return getBagDataByFilter(bag, [&](const Item&, const GoodsRow& row) {
        return row.goodsType == type && (!subType || row.subType == *subType);
    });
}

Items BagModel::getEquipsByType(EquipSelection kind, std::optional<int> subType) const {
    switch (kind) {
        case EquipSelection::SEL_EQUIP:
            return sortedByBagModel(
                getBagDataByGoodsType(GoodsType::EQUIP, BagType::EQUIP, subType), [](const Item& item) {
                    // False sorts before true, and negated numbers put the larger first: a worn
                    // piece of quality 3 has (false, -3, ...) and precedes an unworn one of
                    // quality 5 with (true, -5, ...).
                    return std::tuple(!service<BagHooks>().isWornEquip(item.itemId), -item.equipData.quality,
                                      rowOfBagModel(item).subType, -item.equipData.level);
                });
        case EquipSelection::SEL_CHIP:
            return sortedByBagModel(getBagDataByGoodsType(GoodsType::EQUIP_CHIP, BagType::EQUIP_CHIP, subType),
                                    [](const Item& item) {
                                        const GoodsRow& row = rowOfBagModel(item);
                                        // With a compdNeed of 10, 12 chips give false and 9 give
                                        // true, so the 12 come first even at a lower quality.
                                        return std::tuple(item.count < row.compdNeed, -row.quality, -item.count);
                                    });
        case EquipSelection::EXT_SEL_EQUIP:
            return getBagDataByGoodsType(GoodsType::EXCLUSIVE_EQUIP, BagType::EXCLUSIVE_EQUIP, subType);
        case EquipSelection::EXT_SEL_CHIP:
            return getBagDataByGoodsType(GoodsType::EXCLUSIVE_EQUIP_CHIP, BagType::EXCLUSIVE_EQUIP_CHIP, subType);
    }
    return {};
}

bool BagModel::isListNearlyFull(size_t records) {
    return std::cmp_greater_equal(records, commonConfig("bagThreshold1", 70));
}

std::optional<BagType> BagModel::checkWhetherBagIsFull() const {
    constexpr int exclusiveHeadStart = 6;
    const int threshold = commonConfig("bagThreshold2", 90);
    // The list's order decides which bag is named when several are long. At a threshold of 90,
    // exclusive equipment is named from 84 records on, the others from 90.
    for (const BagType bag :
         {BagType::EQUIP, BagType::DISCIPLE, BagType::DAOFA, BagType::EXCLUSIVE_EQUIP, BagType::RUNES}) {
        const int headStart = bag == BagType::EXCLUSIVE_EQUIP ? exclusiveHeadStart : 0;
        if (getGoodsCountByType(bag) + headStart >= threshold) return bag;
    }
    return std::nullopt;
}

bool BagModel::checkIsExceedBag(BagType bag) const {
    const BagRow& row = config<BagRow>().at(bag);
    // Exactly full is still allowed: with a capacity of 100 and 20 more by VIP, 120 records pass
    // and 121 exceed.
    return getGoodsCountByType(bag) > row.capacity + getVipBuyNum(row.vipPrivil);
}

int BagModel::getGoodsQuality(GoodsId goodsId) const {
    if (RoleModel::isLeadDiscipleByGoodsId(goodsId)) return model<RoleModel>().getRoleQuality();
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? row->quality : 1;
}

int BagModel::getGoodsModel(GoodsId goodsId) const {
    if (RoleModel::isLeadDiscipleByGoodsId(goodsId)) return model<RoleModel>().getLeadModelId();
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? row->model : 0;
}

void BagModel::announcePatch(const Item& item, BagPatch what, BagChange change) {
    change.patched = PatchedRecord{.itemId = item.itemId, .goodsType = rowOfBagModel(item).goodsType, .what = what};
    EVENT_BAG_INFO_CHANGED.fire(change);
}

void BagModel::updateEquipInfo(ItemId itemId, const EquipData& fields, EquipOp op) {
    Item* equip = editableItem(itemId);
    if (!equip) return log4misc.error("更新的装备不存在:{}", itemId);
    // The copy has to be taken before the merge. The event carries pointers to it and to `fields`,
    // and the copy ends with this call, so a listener must not keep them.
    const EquipData before = equip->equipData;
    equip->equipData.merge(fields);
    BagChange change{.curEquip = itemId};
    change.patched = PatchedRecord{.itemId = itemId,
                                   .goodsType = rowOfBagModel(*equip).goodsType,
                                   .what = patchOf(op),
                                   .oldEquip = &before,
                                   .newEquip = &fields};
    EVENT_BAG_INFO_CHANGED.fire(change);
}

void BagModel::updateDaofaInfo(ItemId itemId, const DaofaData& fields, DaofaOp op) {
    Item* daofa = editableItem(itemId);
    if (!daofa) return;
    daofa->daofaData.merge(fields);
    announcePatch(*daofa, op == DaofaOp::dunwu ? BagPatch::dunwu : BagPatch::jingyan, {.curDaofa = itemId});
}

void BagModel::updateDiscipleData(const DiscipleData& fields) {
    Item* disciple = editableItem(fields.itemId);
    if (!disciple) return;
    disciple->discipleData.merge(fields);
    announcePatch(*disciple, BagPatch::disciple);
}

// Merges by type, and types not sent keep their values. With 1 and 2 stored and 2 and 3 sent, 1
// stays, 2 is overwritten and 3 is appended.
void BagModel::updateDiscipleAttr(ItemId itemId, const std::vector<Attr>& baseAttrList) {
    Item* disciple = editableItem(itemId);
    if (!disciple) return;
    std::vector<Attr>& stored = disciple->discipleData.baseAttrList;
    for (const Attr& attr : baseAttrList) {
        const auto same = std::ranges::find_if(stored, [&](const Attr& old) { return old.attrType == attr.attrType; });
        if (same == stored.end()) {
            stored.push_back(attr);
        } else {
            *same = attr;
        }
    }
    announcePatch(*disciple, BagPatch::discipleAttr);
}

void BagModel::upDataDiscipleLastData(const DiscipleData& step, bool autoTrain) {
    Item* disciple = editableItem(step.itemId);
    if (!disciple) return;
    // An automatic step leaves the waiting result alone and raises the flag regardless of `step`;
    // a manual one replaces the result and raises the flag only if `step` has it. Neither lowers
    // the flag.
    if (!autoTrain) disciple->discipleData.lastTrainRet = step.lastTrainRet;
    if (autoTrain || step.flag) disciple->discipleData.flag = true;
    announcePatch(*disciple, BagPatch::training);
}

void BagModel::updateDiscipleDrugsData(ItemId itemId, const GoodsAmount& drug) {
    Item* disciple = editableItem(itemId);
    if (!disciple) return;
    addDrug(disciple->discipleData, drug);
    announcePatch(*disciple, BagPatch::drugs, {.drugsOf = itemId});
}

void BagModel::updatePracticeData() {
    BagChange change;
    change.patched = PatchedRecord{.goodsType = GoodsType::DISCIPLE, .what = BagPatch::practice};
    EVENT_BAG_INFO_CHANGED.fire(change);
}

// Fires no event, unlike updateDiscipleDrugsData. With 5 taken, an amount of -2 leaves 3, while -5
// leaves 0 and the entry is dropped.
void BagModel::updateDiscipleDrugsDataForRecycle(ItemId itemId, const GoodsAmount& drug) {
    Item* disciple = editableItem(itemId);
    if (!disciple) return;
    addDrug(disciple->discipleData, drug);
    std::erase_if(disciple->discipleData.drugs.edit(), [](const Goods& taken) { return taken.count <= 0; });
}

void BagModel::updateRuneInfo(ItemId itemId, const RuneData& fields, GoodsId newKind) {
    const auto stored = _records.find(itemId);
    if (stored == _records.end()) return;
    // Edited as a copy, because replace compares the stored goods with the new ones. Writing the
    // new kind straight into the record would leave it in the holding of its old kind.
    Item rune = stored->second.item;
    rune.runeData.merge(fields);
    if (newKind) rune.goodsId = newKind;
    replace(stored->second, rune);
}

}  // namespace cloudstep
