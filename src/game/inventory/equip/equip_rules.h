// What the equipment windows work out from a piece and its tables.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/base/equip_config.h"
#include "game/common/gear/gear_texts.h"
#include "pb/goods.h"

namespace cloudstep {

constexpr int strengthenCap(int roleLevel) {
    return roleLevel * 2;
}

// The attribute that strengthening raises, at its present value.
AttrPair baseAttrOf(const Item& equip);
// Raised by so many ten-thousandths, and rounded up.
constexpr std::int64_t withStarBonus(std::int64_t value, int perStre) {
    return (value * (10000 + perStre) + 9999) / 10000;
}

// The row of its star level, or of one that many further; null when there is none.
const EquipUpStarRow* starRowOf(const Item& equip, int ahead = 0);
GoodsAmounts sortedById(GoodsAmounts goods);
std::optional<GoodsId> firstLacking(const GoodsAmounts& costs);
// Of the step from that row: the item first, then the resource, then the rest by id.
std::optional<GoodsId> firstLacking(const EquipUpStarRow& row);

// For two, three and four members worn.
std::array<std::string, 3> suitBonusTexts(const EquipSuitRow& suit);

}  // namespace cloudstep
