// What several equipment windows show alike.
#pragma once

#include "game/base/equip_config.h"
#include "pb/goods.h"

namespace cloudstep {

class RewardRow;
class Widget;
struct GoodsRow;

inline constexpr int kUpgradeSound = 6005;

// Fills the part equip/equip_row. A tap on its icon opens the details.
void showEquipRow(Widget& row, const Item& equip);
// Fills the part equip/suit_block, with what `wearer` has of the suit lit; hides it for goods of no suit.
void showSuit(Widget& block, const GoodsRow& goods, ItemId wearer = {});
// Fills the part equip/star_columns; without `after` only the first column shows.
void showStarColumns(Widget& columns, const EquipUpStarRow& before, const EquipUpStarRow* after);
// What cannot be paid is grey and leads to its sources.
void showStarCosts(RewardRow& row, const GoodsAmounts& costs);
void showSources(GoodsId goodsId);
void refuseLacking(GoodsId goodsId);

}  // namespace cloudstep
