/*
 * Keeps the slag, the plate and the three chosen herbs, and works out from the bag what can be
 * brewed or composed. Herbs and recipes are read afresh from the bag at each question, while the
 * slots hold copies whose counts age until updateChoosedPill() runs. A choice therefore goes from
 * getPillData() into a slot, and from the slots through getAlchemy() into a request. Windows
 * follow the changes through the events, but not every change fires one.
 */
#include "game/homeland/alchemy/alchemy_model.h"

#include <algorithm>
#include <map>

#include "game/base/goods/bag_config.h"
#include "game/stores/bag/bag_model.h"
#include "platform/random.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr LogChannel log4alchemyAlchemyModel{"alchemy"};

// The record is a copy, so it stays valid when the bag changes, but its count does not follow.
HerbRecord recordOf(const Item& item) {
    return {.itemId = *item.itemId, .goodsId = *item.goodsId, .count = *item.count};
}

// With `needsHomelandRow`, items that have no homeland row are dropped with a warning. Recipes are
// read without it, because getDanFanData() checks them against the materials table instead.
std::vector<HerbRecord> recordsOfAlchemyModel(GoodsType type, BagType bag, bool needsHomelandRow) {
    std::vector<HerbRecord> records;
    for (const Item* item : model<BagModel>().getBagDataByGoodsType(type, bag)) {
        if (needsHomelandRow && !AlchemyModel::getGoodsCfgById(*item->goodsId)) {
            log4alchemyAlchemyModel.warn("the herb {} has no row; left out", item->goodsId->value());
            continue;
        }
        records.push_back(recordOf(*item));
    }
    return records;
}

}  // namespace

void AlchemyModel::setSlagInfo(const std::vector<AlchemySlag>& slag) {
    _slag = slag;
    UPDATE_SET_SLAG.fire();
}

// Before any slag is known, all bowls are first entered at 0, so an update is not lost: bowl 2 at
// 40 gives 0, 40, 0. An unknown bowl is ignored. No event fires here, unlike in setSlagInfo().
void AlchemyModel::updateSlagInfo(int bowl, Amount percent) {
    if (_slag.empty()) {
        for (int b = 1; b <= AlchemyConst::kBowls; ++b) _slag.push_back({.slagType = b, .slagNum = 0});
    }
    const auto found =
        std::ranges::find_if(_slag, [bowl](const AlchemySlag& entry) { return *entry.slagType == bowl; });
    if (found != _slag.end()) found->slagNum = percent;
}

// A bowl counts as full from 100 upward. With no slag known yet the answer is false.
bool AlchemyModel::isCanExchange() const {
    return std::ranges::any_of(_slag,
                               [](const AlchemySlag& entry) { return *entry.slagNum >= AlchemyConst::kFullBowl; });
}

void AlchemyModel::succeedAlchemy(const AlchemyResult& data) {
    // The slots are re-read before the event, so that its listeners see the counts as the bag now
    // has them.
    updateChoosedPill();
    UPDATE_SUCCEED_ALCHEMY.fire(data);
}

std::vector<HerbRecord> AlchemyModel::getPillData() const {
    std::vector<HerbRecord> herbs = recordsOfAlchemyModel(GoodsType::PILLSTUFF, BagType::HOMELAND, true);
    storeHouseSort(herbs);
    return herbs;
}

// Reads and sorts the whole storehouse on each call. When several records share the goods, the one
// with the lowest item id is found, as the sort puts it first.
std::optional<HerbRecord> AlchemyModel::getPillInfoById(GoodsId goodsId) const {
    for (const HerbRecord& herb : getPillData()) {
        if (herb.goodsId == goodsId) return herb;
    }
    return std::nullopt;
}

std::vector<HerbRecord> AlchemyModel::getDanFanData() const {
    std::vector<HerbRecord> recipes;
    for (const HerbRecord& recipe : recordsOfAlchemyModel(GoodsType::ZHOUFANG, BagType::BAG, false)) {
        if (!config<AlchemyCompoundRow>().find(recipe.goodsId)) {
            log4alchemyAlchemyModel.warn("the pill recipe {} has no materials row; left out", recipe.goodsId.value());
            continue;
        }
        recipes.push_back(recipe);
    }
    return recipes;
}

const AlchemyGoodsRow* AlchemyModel::getGoodsCfgById(GoodsId goodsId) {
    return config<AlchemyGoodsRow>().find(goodsId);
}

const AlchemyLoseRewardRow* AlchemyModel::getAlchemyLoseRewardCfgById(int bowl) {
    return config<AlchemyLoseRewardRow>().find(bowl);
}

void AlchemyModel::storeHouseSort(std::vector<HerbRecord>& herbs) {
    const auto key = [](const HerbRecord& herb) {
        const AlchemyGoodsRow* row = getGoodsCfgById(herb.goodsId);
        // Quality is negated so that the ascending sort puts the best first: quality 4 gives -4,
        // quality 1 gives -1, and a missing row gives 1, which comes after both. The item id
        // settles ties between records of the same goods.
        return std::tuple(row ? -row->quality : 1, herb.goodsId.value(), herb.itemId);
    };
    std::ranges::stable_sort(herbs, [&key](const HerbRecord& a, const HerbRecord& b) { return key(a) < key(b); });
}

void AlchemyModel::addChoosedPill(const HerbRecord& herb, int slot) {
    // Slots count from 1. A number outside 1 to 3 changes nothing and fires nothing.
    if (slot < 1 || slot > AlchemyConst::kHerbSlots) return;
    _slots[static_cast<size_t>(slot - 1)] = herb;
    UPDATE_CHOOSEPILL.fire({.data = herb, .index = slot});
}

void AlchemyModel::updateChoosedPill() {
    const std::vector<HerbRecord> herbs = getPillData();
    for (std::optional<HerbRecord>& slot : _slots) {
        if (!slot) continue;
        // Matched by item id, since two records may hold the same goods. A herb that has left the
        // bag keeps its slot with count 0, which getAlchemy() refuses.
        const auto found =
            std::ranges::find_if(herbs, [&slot](const HerbRecord& herb) { return herb.itemId == slot->itemId; });
        slot->count = found != herbs.end() ? found->count : 0;
    }
}

bool AlchemyModel::randomChoosePill() {
    std::vector<HerbRecord> herbs = getPillData();
    const int n = static_cast<int>(herbs.size());
    // Shuffles the herbs by swapping each place with a random one. The first three places then
    // hold different records, though perhaps of the same goods. With no herbs the loop does not
    // run, so no number is drawn from an empty range.
    for (int i = 0; i < n; ++i)
        std::swap(herbs[static_cast<size_t>(i)], herbs[static_cast<size_t>(rng().between(0, n - 1))]);
    if (n < AlchemyConst::kHerbSlots) {
        // Emptying the slots fires no event, so the caller has to act on the false result. On
        // success UPDATE_CHOOSEPILL fires once per slot.
        removeAllChoosedPill();
        return false;
    }
    for (int slot = 1; slot <= AlchemyConst::kHerbSlots; ++slot)
        addChoosedPill(herbs[static_cast<size_t>(slot - 1)], slot);
    return true;
}

void AlchemyModel::randomChoosePillGuide() {
    int found = 0;
    // The order is that of the slots: left, main, right. A herb that is not held leaves its slot
    // as it was.
    const std::array<GoodsId, AlchemyConst::kHerbSlots> guided{GoodsId(123105), GoodsId(123106), GoodsId(123104)};
    for (int slot = 1; slot <= AlchemyConst::kHerbSlots; ++slot) {
        if (const std::optional<HerbRecord> herb = getPillInfoById(guided[static_cast<size_t>(slot - 1)])) {
            addChoosedPill(*herb, slot);
            ++found;
        }
    }
    if (found < AlchemyConst::kHerbSlots) log4alchemyAlchemyModel.debug("the guide's herbs: {} of three held", found);
}

std::optional<AlchemyAsk> AlchemyModel::getAlchemy(std::int64_t times) const {
    for (const std::optional<HerbRecord>& slot : _slots) {
        if (!slot || slot->count <= 0) return std::nullopt;
    }
    // The loop above has made sure that all three slots are filled, so they can be read directly.
    // The times are brought into 1 to 100: 0 becomes 1 and 250 becomes 100.
    return AlchemyAsk{.leftMaterialsId = _slots[0]->goodsId,
                      .mainMateriaId = _slots[1]->goodsId,
                      .rightMaterialsId = _slots[2]->goodsId,
                      .times = std::clamp<std::int64_t>(times, 1, AlchemyConst::kMostTimes)};
}

// True only when at least one recipe is held and the storehouse has the materials of every recipe
// held. One shortage decides it: 5 needed with 4 held gives false.
bool AlchemyModel::isCanCompose() const {
    const std::vector<HerbRecord> recipes = getDanFanData();
    if (recipes.empty()) return false;
    for (const HerbRecord& recipe : recipes) {
        const AlchemyCompoundRow* row = config<AlchemyCompoundRow>().find(recipe.goodsId);
        if (!row) return false;
        for (const GoodsAmount& need : row->param3) {
            // A recipe may list itself as a material. It lies in the main bag, so the storehouse
            // search would miss it, and that it is held is already known.
            if (need.goodsId == recipe.goodsId) continue;
            const std::optional<HerbRecord> herb = getPillInfoById(need.goodsId);
            if (!herb || herb->count < need.amount) return false;
        }
    }
    return true;
}

std::vector<BonusEntry> AlchemyModel::getMercenGood(const std::vector<BonusGoods>& list) {
    std::vector<BonusEntry> merged;
    for (const BonusGoods& entry : list) {
        // `amount` takes precedence, and `count` is read only when the entry has no `amount`.
        const Amount amount = entry.amount.has() ? *entry.amount : *entry.count;
        const auto earlier =
            std::ranges::find_if(merged, [&entry](const BonusEntry& kept) { return kept.goodsId == *entry.goodsId; });
        // Entries keep the order in which their goods first appear: A 3, B 1, A 2 becomes A 5, B
        // 1.
        if (earlier != merged.end()) {
            earlier->amount += amount;
        } else {
            merged.push_back({.goodsId = *entry.goodsId, .amount = amount});
        }
    }
    return merged;
}

std::vector<BonusEntry> AlchemyModel::getExtraGoods(const std::vector<BonusGoods>& mercenaryList,
                                                    const std::vector<BonusGoods>& extraList) {
    // The two lists are merged separately, so goods found in both stay two entries: the mercenary
    // one, marked and placed first, and the extra one.
    std::vector<BonusEntry> bonus = getMercenGood(mercenaryList);
    for (BonusEntry& entry : bonus) entry.mercenary = true;
    for (const BonusEntry& entry : getMercenGood(extraList)) bonus.push_back(entry);
    return bonus;
}

}  // namespace cloudstep
