/*
 * Looks goods up in the goods table and writes the result into a list row's item cell, name and
 * description widgets. The two steps meet only in GoodsDescription, so a caller can change its
 * text or amount in between.
 */
#include "game/common/item/goods_description.h"

#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "ui/components/html_label.h"
#include "ui/lookup.h"

namespace cloudstep {

GoodsDescription goodsDescription(const GoodsAmount& goods) {
    const GoodsRow* row = config<GoodsRow>().find(goods.goodsId);
    // Only the goods are set here, so the name and description stay empty and the quality keeps
    // its default of 1.
    if (!row) return {.goods = goods};
    return {.goods = goods, .name = row->name, .quality = row->quality, .desc = row->desc};
}

void showGoodsDescription(Widget& row, const GoodsDescription& goods) {
    child<ItemCell>(row, "cellGoods").show(goods.goods);
    Text& name = text(row, "txtName");
    name.setString(goods.name);
    name.setTextColor(getColorByQuality(goods.quality));
    if (seekChild(row, "txtDesc")) {
        text(row, "txtDesc").setString(goods.desc);
        return;
    }
    Widget& holder = widget(row, "pnlDesc");
    // Each fill adds a new label, so without this a refilled row would show the old text under the
    // new.
    holder.removeAllChildren();
    auto& desc = holder.add<HTMLLabel>(RichTextParams{.text = goods.desc,
                                                      .textWidth = holder.getContentSize().width,
                                                      .fontSize = 22,
                                                      .color = Color::hex(0x454545),
                                                      .space = 5});
    // Anchored by its top left corner at the panel's full height, the text hangs from the top edge
    // however many lines it wraps to.
    desc.setAnchorPoint({0, 1});
    desc.setPosition({0, holder.getContentSize().height});
}

}  // namespace cloudstep
