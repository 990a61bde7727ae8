// The reward cells of a row, `pnlReward1`, `pnlReward2` and on: an "item" cell each with the goods beneath it, and
// the cells past the last goods hidden; and the like cells of a goods preview.
#pragma once

#include "game/base/goods.h"

namespace cloudstep {

class Node;

enum class RewardCaption {
    // The goods' name in "txtName", the count on the cell.
    name,
    // The same, the name in the colour of the goods' quality.
    qualityName,
    // The count in "txtCount" in place of the one on the cell.
    count
};

void showRewardCells(Node& row, const GoodsAmounts& rewards, int cells, RewardCaption caption = RewardCaption::name);

// The same over the cells `pnlGoods1` to `pnlGoods<cells>` of a preview, each with its name and with its count on the
// cell, even a count of one.
void showGoodsCells(Node& root, const GoodsAmounts& goods, int cells);

}  // namespace cloudstep
