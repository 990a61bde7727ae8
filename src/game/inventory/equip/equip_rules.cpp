/*
 * Small calculations shared by the equipment windows, all taken from a piece's record, the config
 * tables and the amounts in the bag. They change nothing, and each lookup tells a missing answer
 * by null or an empty optional.
 */
#include "game/inventory/equip/equip_rules.h"

#include <algorithm>

#include "game/common/gear/gear_texts.h"
#include "game/inventory/equip/equip_model.h"

namespace cloudstep {
namespace {

std::string bonusText(const std::vector<AttrPair>& attrs, size_t most) {
    // Joins at most that many bonuses with commas; a shorter list gives a shorter line, and an
    // empty one an empty text.
    std::string line;
    for (size_t index = 0; index < std::min(attrs.size(), most); ++index) {
        if (index > 0) line += ", ";
        line += fmt::format("{}+{}", getAttrName(attrs[index].attrType), attrTextCutOff(attrs[index]));
    }
    return line;
}

}  // namespace

AttrPair baseAttrOf(const Item& equip) {
    const int attrType = EquipConst::equipBaseAttrKey(config<GoodsRow>().at(equip.goodsId).subType);
    return {attrType, attrValueIn(equip.equipData.streAttrs, attrType)};
}

const EquipUpStarRow* starRowOf(const Item& equip, int ahead) {
    // A piece that carries no star level has no row, which differs from a piece at level 0.
    if (!equip.equipData.starLv.has()) return nullptr;
    return EquipModel::getEquipStarConf(equip.equipData.starLv + ahead, config<GoodsRow>().at(equip.goodsId).upstarId);
}

GoodsAmounts sortedById(GoodsAmounts goods) {
    // Stable, so entries with the same id keep the order they came in.
    std::ranges::stable_sort(goods, {}, [](const GoodsAmount& entry) { return entry.goodsId.value(); });
    return goods;
}

std::optional<GoodsId> firstLacking(const GoodsAmounts& costs) {
    for (const GoodsAmount& cost : costs) {
        if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) return cost.goodsId;
    }
    return std::nullopt;
}

std::optional<GoodsId> firstLacking(const EquipUpStarRow& row) {
    GoodsAmounts costs = sortedById(row.upgradeCost);
    // Both inserts go to the front, so the later one, propsCost1, ends up first. The order decides
    // which shortage is reported when several goods are lacking.
    if (!row.propsCost2.empty()) costs.insert(costs.begin(), row.propsCost2.front());
    if (!row.propsCost1.empty()) costs.insert(costs.begin(), row.propsCost1.front());
    return firstLacking(costs);
}

std::array<std::string, 3> suitBonusTexts(const EquipSuitRow& suit) {
    return {bonusText(suit.addAttrs_2, 1), bonusText(suit.addAttrs_3, 1), bonusText(suit.addAttrs_4, 2)};
}

}  // namespace cloudstep
