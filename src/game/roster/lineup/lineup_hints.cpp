// The lineup model's tests for what the player could improve, which the red dots ask.
#include <algorithm>

#include "game/base/qiling_config.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/runes_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/runes/runes_model.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {
namespace {

// Callers read a null record as an empty slot.
const Item* recordIn(const std::vector<ItemId>& slots, int slot) {
    return model<BagModel>().getGoodsInfoByItemId(itemInSlot(slots, slot));
}

// The quality configured for the goods, not one stored on the item itself.
int qualityOfLineupHints(const Item& item) {
    return config<GoodsRow>().at(item.goodsId).quality;
}

// Looks at the first cost only, and an empty list counts as held.
bool holdsFirst(const GoodsAmounts& costs) {
    return costs.empty() || !model<BagModel>().isResLack(costs.front());
}

// Holds for a disciple not quenched yet that has a challenge row and lacks none of its costs.
bool canChallengeQiling(const Item& disciple) {
    if (disciple.discipleData.quenchLv != 0) return false;
    const auto* row = config<QilingChallengeRow>().findIf(
        [&](const QilingChallengeRow& challenge) { return challenge.disciple == disciple.goodsId; });
    return row && std::none_of(row->costItem.begin(), row->costItem.end(),
                               [](const GoodsAmount& cost) { return model<BagModel>().isResLack(cost); });
}

bool canRecast(const Item& disciple) {
    const GoodsId equipId = config<GoodsRow>().at(disciple.goodsId).equipId;
    // The costs come from the row of the current recast level, the quench requirement from the row
    // whose id is one higher. With current row 12, row 13 must exist and name a quench level; if
    // it asks for 3, a disciple at 2 is refused.
    const ExclusiveRecastRow* current = DiscipleModel::recastRow(equipId, disciple.discipleData.recastLv);
    const ExclusiveRecastRow* next = current ? config<ExclusiveRecastRow>().find(current->id + 1) : nullptr;
    if (!next || !next->needQuenchingLv || *next->needQuenchingLv > disciple.discipleData.quenchLv) return false;
    return holdsFirst(current->goodsCost) && holdsFirst(current->resCost);
}

}  // namespace

bool LineupModel::isEquipClothes(LineupPlace place, int slot, const Items& candidates) const {
    const LineupGrid* grid = filledAt(place);
    if (!grid || candidates.empty()) return false;
    const Item* worn = recordIn(grid->equips, slot);
    // Only the first candidate is compared, so the list must come with the best quality in front.
    // Equal quality is no improvement, and an empty slot takes any candidate.
    return !worn || qualityOfLineupHints(*worn) < qualityOfLineupHints(*candidates.front());
}

bool LineupModel::isEquipDaofa(LineupPlace place, int slot) const {
    const LineupGrid* grid = filledAt(place);
    if (!grid) return false;
    const Item* worn = recordIn(grid->daofas, slot);
    // The other slot of the pair, counted from 1: with two slots, slot 1 gives 2 and slot 2 gives
    // 1.
    const Item* beside = recordIn(grid->daofas, LineupConst::kDaofaSlotCount + 1 - slot);
    const Items candidates = model<BagModel>().getBagDataByGoodsType(GoodsType::DAOFA, BagType::DAOFA);
    // A daofa of the same goods as the one beside it is passed over, whatever its quality, and so
    // is one that somebody wears. Among the rest, an empty slot takes any and a filled one needs a
    // strictly higher quality.
    return std::any_of(candidates.begin(), candidates.end(), [&](const Item* candidate) {
        if (beside && candidate->goodsId == beside->goodsId) return false;
        return (!worn || qualityOfLineupHints(*candidate) > qualityOfLineupHints(*worn)) &&
               !findWearer(Gear::daofa, candidate->itemId);
    });
}

bool LineupModel::isEquipRunes(LineupPlace place, int slot) const {
    const LineupGrid* grid = filledAt(place);
    if (!grid) return false;
    // Each rune slot is opened by a system of its own, found through the slot's panel name.
    if (!model<OpenModel>().systemIsOpen(systemOf("pnlRabbet" + std::to_string(slot), sys_runes_choose))) return false;

    const Item* worn = recordIn(grid->runes, slot);
    // The attribute types already on this grid. They matter only when the asked slot is empty.
    std::set<int> present;
    for (const WornItem& rune : wornIn(Gear::rune, *grid)) present.insert(RunesModel::attrOf(*rune.item).attrType);

    const Items runes = model<BagModel>().getBagDataByBagType(BagType::RUNES);
    // An empty slot wants an attribute type the grid lacks, a filled one a higher value of the
    // same type. If a rune of type 3 with value 40 is worn, an unworn one of type 3 with 55
    // counts, but one of type 5 with 90 does not.
    return std::any_of(runes.begin(), runes.end(), [&](const Item* candidate) {
        if (findWearer(Gear::rune, candidate->itemId)) return false;
        const AttrPair offered = RunesModel::attrOf(*candidate);
        if (!worn) return !present.contains(offered.attrType);
        const AttrPair own = RunesModel::attrOf(*worn);
        return offered.attrType == own.attrType && offered.attrValue > own.attrValue;
    });
}

bool LineupModel::isEquipXinfa(LineupPlace place) const {
    if (!filledAt(place) || !model<OpenModel>().systemIsOpen(systemOf("pnlXinFa", sys_lineup))) return false;
    // Asks only about a place without a xinfa; a better idle one gives no hint once something is
    // worn.
    return getDressXinFa(place) == 0 && isIdleXinfa();
}

bool LineupModel::isIdleXinfa() const {
    return !model<XinFaModel>().getNoRunXinFa().empty();
}

// False when the place is empty or the bag has no record of its disciple.
bool LineupModel::isEquipCZ(LineupPlace place, ForgeWork work) const {
    const LineupGrid* grid = filledAt(place);
    const Item* disciple = grid ? model<BagModel>().getGoodsInfoByItemId(grid->discItemId) : nullptr;
    if (!disciple) return false;
    return work == ForgeWork::quench ? canChallengeQiling(*disciple) : canRecast(*disciple);
}

bool LineupModel::isYuanFenRegister(FateSlot slot) const {
    if (getFateDataFormIndex(slot)) return false;
    if (!model<OpenModel>().isVisibleBtn(systemOf("pnlYF" + std::to_string(slot.value()), sys_lineup))) return false;

    const std::set<GoodsId> inFateSlots = fateGoodsIds();
    const Items disciples = model<BagModel>().getBagDataByBagType(BagType::DISCIPLE);
    // Compared by goods id rather than item id, so a second copy of someone already in the lineup
    // or in a fate slot does not count.
    return std::any_of(disciples.begin(), disciples.end(), [&](const Item* disciple) {
        return !inFateSlots.contains(disciple->goodsId) && !isDiscipleBattleByGoodsId(disciple->goodsId);
    });
}

}  // namespace cloudstep
