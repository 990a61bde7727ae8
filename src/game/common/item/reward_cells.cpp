/*
 * Spreads a list of goods over the numbered panels of a layout. Both functions walk a fixed number
 * of slots, hide those beyond the end of the list and leave out goods beyond the last slot, so a
 * row can be refilled with a list of another length.
 */
#include "game/common/item/reward_cells.h"

#include <fmt/format.h>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/number_texts.h"
#include "game/stores/bag/bag_model.h"
#include "ui/lookup.h"

namespace cloudstep {

void showRewardCells(Node& row, const GoodsAmounts& rewards, int cells, RewardCaption caption) {
    for (int slot = 1; slot <= cells; ++slot) {
        Widget& cell = widget(row, fmt::format("pnlReward{}", slot));
        const bool shown = slot <= std::ssize(rewards);
        cell.setVisible(shown);
        if (!shown) continue;
        // Slots count from 1 and the list from 0: with 3 rewards in 5 cells, slot 3 takes entry 2
        // and slots 4 and 5 are hidden.
        const GoodsAmount& goods = rewards[static_cast<std::size_t>(slot - 1)];
        ItemCell& item = child<ItemCell>(cell, "item");
        if (caption == RewardCaption::count) {
            item.showGoods(goods.goodsId);
            // The count goes below the cell, so its own is fixed to an empty text that later
            // refreshes leave alone.
            item.setNumberString(std::string());
            text(cell, "txtCount").setString("x" + countText(goods.amount));
            continue;
        }
        item.show(goods);
        Text& name = text(cell, "txtName");
        name.setString(getGoodsName(goods.goodsId));
        if (caption == RewardCaption::qualityName) {
            name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(goods.goodsId)));
        }
    }
}

void showGoodsCells(Node& root, const GoodsAmounts& goods, int cells) {
    for (int slot = 1; slot <= cells; ++slot) {
        Widget& cell = widget(root, fmt::format("pnlGoods{}", slot));
        cell.setVisible(slot <= std::ssize(goods));
        if (slot > std::ssize(goods)) continue;
        const GoodsAmount& entry = goods[static_cast<std::size_t>(slot - 1)];
        ItemCell& item = child<ItemCell>(cell, "item");
        item.show(entry);
        // show() has already written the text but hides a count of 1, so this makes "x1" appear.
        item.setCountVisible(true);
        text(cell, "txtName").setString(getGoodsName(entry.goodsId));
    }
}

}  // namespace cloudstep
