/*
 * Answers questions about equipment from the config tables and the bag's records, and keeps hardly
 * any state of its own. Costs of strengthening, refining and stars are sums over table rows, where
 * the row of a level pays for the step that leaves it. Changes come in through the bag:
 * relayBagChanges turns its patches into equipment events, while takePushedEquip writes a server
 * push to the bag and then announces it. The lists for slots, suits and recycling are filtered
 * afresh at each call.
 */
#include "game/inventory/equip/equip_model.h"

#include <algorithm>
#include <map>

#include "game/base/attr/attr.h"
#include "game/base/windows/equip_windows.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/gear/master_tracks.h"
#include "game/stores/bag/exp_goods.h"

namespace cloudstep {
namespace {

BagModel& bagEquipModel() {
    return model<BagModel>();
}

// The up-star rows by group and star level.
struct StarGroups {
    using Group = std::map<std::int64_t, const EquipUpStarRow*>;

    // The maps are ordered by star level, which lets the last entry serve as the top of a group
    // and lets costs be added up in order. The pointers lead into the config table, so that must
    // outlive this index.
    StarGroups() {
        for (const EquipUpStarRow& row : config<EquipUpStarRow>()) groups[row.groupId][row.starLv] = &row;
    }

    std::map<int, Group> groups;
};

const StarGroups::Group& groupOfEquipModel(const EquipUpStarRow& row) {
    return service<StarGroups>().groups.at(row.groupId);
}

void appendEquipModel(GoodsAmounts& list, const GoodsAmounts& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

std::optional<AttrPair> EquipModel::getEquipStreByCurLv(GoodsId goodsId, std::int64_t level) {
    const std::vector<AttrPair> gains = attrsAtLevel(config<GoodsRow>().at(goodsId).streAddAttrs, level);
    // Only the first gain is returned, and nothing when the level gives none.
    return gains.empty() ? std::nullopt : std::optional(gains.front());
}

Amount EquipModel::getEquipStreCostOnce(std::int64_t quality, std::int64_t level) {
    const auto& table = config<EquipStreConsumeRow>();
    const EquipStreConsumeRow* row = table.find(level);
    // A level without a row, or a row without a cost for this quality, falls back on the last row
    // of the table; if that has none either, the cost is 0.
    return (row && row->consum[quality] ? *row : table.back()).consum[quality].value_or(0);
}

// Adds the costs of the levels from the first up to, but not including, the target: 3 to 6 sums
// levels 3, 4 and 5. Without a target it prices one level, and a target at or below the start
// costs 0.
Amount EquipModel::getEquipStreCost(std::int64_t quality, std::int64_t from, std::optional<std::int64_t> to) {
    const std::int64_t target =
        std::min<std::int64_t>(to.value_or(from + 1), std::ssize(config<EquipStreConsumeRow>()) - 1);
    Amount cost = 0;
    for (std::int64_t level = from; level < target; ++level) cost += getEquipStreCostOnce(quality, level);
    return cost;
}

std::vector<AttrPair> EquipModel::getEquipRefineByCurLv(GoodsId goodsId, std::int64_t refineLv) {
    return attrsAtLevel(config<GoodsRow>().at(goodsId).refineAddAttrs, refineLv);
}

Amount EquipModel::getEquipRefineExp(std::int64_t quality, std::int64_t refineLv) {
    return config<EquipRefineRow>().at(refineLv).exp[quality];
}

std::vector<GoodsId> EquipModel::getRefineMaterials() {
    return commonConfig<std::vector<GoodsId>>("refineGoods");
}

RefineInReach EquipModel::getRefineMaxLvByMaterials(const EquipData& equip) {
    RefineInReach reach{static_cast<int>(equip.refineLv), equip.refineExp + heldExp(getRefineMaterials())};
    Amount needed = 0;
    // A level is reached when the steps before it are paid for. With 150 experience at level 4 and
    // steps of 100 and 200, level 5 passes as 100 is covered, and level 6 fails as 300 is not. The
    // loop also reads the row of REFINE_MAX_LEVEL.
    for (int level = reach.refineLv; level <= EquipConst::REFINE_MAX_LEVEL && needed <= reach.exp; ++level) {
        needed += getEquipRefineExp(equip.quality, level);
        reach.refineLv = level;
    }
    return reach;
}

GoodsAmounts EquipModel::getRefineMaterialsByLv(const EquipData& equip, int targetLv) {
    // Experience already in the piece is credited first: with 30 stored and steps of 100 and 200,
    // the plan must cover 270.
    Amount needed = -equip.refineExp;
    for (auto level = *equip.refineLv; level < targetLv; ++level) needed += getEquipRefineExp(equip.quality, level);
    return planExpGoods(getRefineMaterials(), needed);
}

bool EquipModel::getIsRefineOneLv(const EquipData& equip) {
    const Amount held = heldExp(getRefineMaterials());
    // Some material must be held; stored experience alone never makes this true, even if it covers
    // the step.
    return held > 0 && held >= getEquipRefineExp(equip.quality, equip.refineLv) - equip.refineExp;
}

const EquipUpStarRow* EquipModel::getEquipStarConf(std::int64_t starLv, int groupId) {
    return findStarRow(starLv, groupId);
}

int EquipModel::getEquipWakeId(int groupId, std::int64_t starLv) {
    const EquipUpStarRow* row = getEquipStarConf(starLv, groupId);
    return row ? row->id : 0;
}

bool EquipModel::isEquipWakeMaxLV(int rowId) {
    const EquipUpStarRow& row = config<EquipUpStarRow>().at(rowId);
    // The last key of the ordered group is its highest star level.
    return row.starLv >= groupOfEquipModel(row).rbegin()->first;
}

int EquipModel::getStar(GoodsId goodsId, std::int64_t starLv) {
    const int group = EquipConst::EquipStarGroundId(config<GoodsRow>().at(goodsId).subType);
    const EquipUpStarRow* row = getEquipStarConf(starLv, group);
    return row ? row->star : 0;
}

OneKeyStarUp EquipModel::getOneKeyWakeConsum(int rowId) {
    const EquipUpStarRow& present = config<EquipUpStarRow>().at(rowId);
    const StarGroups::Group& group = groupOfEquipModel(present);
    // Finds the first step of a later star, which is the first row with a higher star and stage 0.
    // If none follows, the target is the top row of the group.
    const auto nextStar = std::find_if(group.begin(), group.end(), [&](const auto& entry) {
        return entry.second->star > present.star && entry.second->stage == 0;
    });
    const int target = (nextStar == group.end() ? *group.rbegin() : *nextStar).second->starLv;

    GoodsAmounts goods;
    GoodsAmounts resources;
    for (const auto& [starLv, row] : group) {
        // The present row counts and the target row does not, since each row pays for leaving it:
        // from 12 to 15, rows 12, 13 and 14 are summed. Costs of the same goods are merged at the
        // end.
        if (starLv < present.starLv || starLv >= target || row->upgradeCost.empty()) continue;
        appendEquipModel(goods, row->upgradeCost);
        appendEquipModel(goods, row->propsCost1);
        appendEquipModel(resources, row->propsCost2);
    }
    return {mergeGoods(goods), mergeGoods(resources), target};
}

void EquipModel::relayBagChanges() {
    model<BagModel>().EVENT_BAG_INFO_CHANGED.subscribe([](const BagChange& change) {
        // Changes without a patched record are dropped here, and onBagChanged relies on that when
        // it dereferences the patch.
        if (change.patched) model<EquipModel>().onBagChanged(change);
    });
}

void EquipModel::onBagChanged(const BagChange& change) {
    const PatchedRecord& patch = *change.patched;
    switch (patch.what) {
        case BagPatch::strengthen: EVENT_UPDATE_STRENGTH.fire({patch.itemId, *patch.oldEquip, *patch.newEquip}); break;
        case BagPatch::refine: EVENT_UPDATE_REFINE.fire(patch.itemId); break;
        case BagPatch::upStar: EVENT_UPDATE_WAKE.fire(patch.itemId); break;
        default: break;
    }
}

void EquipModel::takePushedEquip(ItemId itemId, const EquipData& fields) {
    if (!bagEquipModel().ifExist(itemId)) return;
    // A copy, not a reference: the update below changes the record, and the event must still carry
    // the state before it.
    const EquipData before = bagEquipModel().item(itemId).equipData;
    // A push does not say how the piece was raised.
    bagEquipModel().updateEquipInfo(itemId, fields, EquipOp{});
    EVENT_UPDATE_EQUIP.fire({itemId, before, fields});
}

GoodsAmounts EquipModel::getEquipWakeGood() {
    GoodsAmounts chips;
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType != GoodsType::EQUIP_CHIP || !row.resolveUpStar) continue;
        // Chips of which none are held are left out, so every entry has a positive amount.
        if (const Amount held = bagEquipModel().getGoodsCountById(row.id); held > 0) chips.push_back({row.id, held});
    }
    return chips;
}

std::vector<GoodsId> EquipModel::getEquipWakeResolveReward() {
    return commonConfig<std::pair<Json, std::vector<GoodsId>>>("equipWakeDrop").second;
}

std::vector<GoodsId> EquipModel::getClExpsList() {
    std::vector<GoodsId> stones;
    for (const GoodsId stone : commonConfig<std::vector<GoodsId>>("quenchStone")) {
        // Inserts the stone as many times as it is held: 3 held make three entries, and 0 adds
        // none.
        stones.insert(stones.end(), bagEquipModel().getGoodsCountById(stone), stone);
    }
    return stones;
}

Items EquipModel::getEquipsByPos(int slot, bool unwornOnly) {
    Items equips = bagEquipModel().getEquipsByType(EquipSelection::SEL_EQUIP, EquipConst::equipSubType(slot));
    if (unwornOnly)
        std::erase_if(equips, [](const Item* equip) { return getDiscipleEquipDress(equip->itemId).has_value(); });
    return equips;
}

// Null both for an item that is not in the bag and for one that does not fit the slot, so a caller
// can use the result as a check of either.
const Item* EquipModel::getEquipByItemId(ItemId itemId, int slot) {
    const Item* equip = bagEquipModel().getGoodsInfoByItemId(itemId);
    if (!equip) return nullptr;
    const GoodsRow& row = config<GoodsRow>().at(equip->goodsId);
    return row.goodsType == GoodsType::EQUIP && row.subType == EquipConst::equipSubType(slot) ? equip : nullptr;
}

WornItems EquipModel::getEquipsSuitByGridId(ItemId discItemId, int suitId) {
    const EquipSuitRow* suit = getEquipSuitCfgById(suitId);
    WornItems members = getGridsEquips(discItemId);
    std::erase_if(members, [&](const WornItem& piece) {
        // An unknown suit matches nothing, so the result is empty rather than everything worn.
        return !suit || std::count(suit->equips.begin(), suit->equips.end(), piece.item->goodsId) == 0;
    });
    return members;
}

// This and the next two differ only in the track number: 1 for strengthening, 2 for refining, 3
// for stars.
int EquipModel::getMasterStrelevel(ItemId discItemId) {
    return masterTrack(1).levelOf(discItemId);
}

int EquipModel::getMasterRefineLevel(ItemId discItemId) {
    return masterTrack(2).levelOf(discItemId);
}

int EquipModel::getMasterWakeupLevel(ItemId discItemId) {
    return masterTrack(3).levelOf(discItemId);
}

MasterRow EquipModel::getMasterConfig(int level) {
    const MasterRow* row = config<MasterRow>().find(level);
    return row ? *row : MasterRow{};
}

std::string EquipModel::isJinLian(const Item& equip) {
    return equip.equipData.refineLv == 0 ? "未精炼" : "已精炼";
}

std::string EquipModel::isJueXin(const Item& equip) {
    const EquipUpStarRow* row = getEquipStarConf(equip.equipData.starLv, config<GoodsRow>().at(equip.goodsId).upstarId);
    return row && row->starLv > 0 ? starText(*row) : "未升星";
}

std::vector<RecycleCandidate> EquipModel::getRecycleDataInEquipBag(std::optional<int> subType) {
    std::vector<RecycleCandidate> candidates;
    for (const Item* equip : bagEquipModel().getEquipsByType(EquipSelection::SEL_EQUIP, subType)) {
        const bool isWorn = getDiscipleEquipDress(equip->itemId).has_value();
        // Worn pieces stay in whatever their quality, marked by the flag, while unworn ones must
        // be below kUnrecyclableQuality.
        if (isWorn || equip->equipData.quality < kUnrecyclableQuality) candidates.push_back({equip, isWorn});
    }
    return candidates;
}

Items EquipModel::getRecycleDataInExclusiveBag() {
    Items pieces = bagEquipModel().getEquipsByType(EquipSelection::EXT_SEL_EQUIP);
    std::erase_if(pieces, [](const Item* piece) {
        const GoodsRow& row = config<GoodsRow>().at(piece->goodsId);
        // A piece must have something to resolve into. The quality is read from the goods row
        // here, not from the record as in the equipment bag.
        return row.resolve.empty() || row.quality >= kUnrecyclableQuality;
    });
    return pieces;
}

}  // namespace cloudstep
