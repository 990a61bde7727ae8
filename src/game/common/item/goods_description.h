// The description block of a list row: the goods' item cell, its name in its quality's colour and what it is.
//
//     <ItemCell name="cellGoods"/> <Text name="txtName"/> <Text name="txtDesc"/>    plain text, styled by the layout
//     <ItemCell name="cellGoods"/> <Text name="txtName"/> <Panel name="pnlDesc"/>   rich text, wrapped to the panel
#pragma once

#include <string>

#include "game/base/goods.h"

namespace cloudstep {

class Widget;

struct GoodsDescription {
    GoodsAmount goods;  // The cell's; an amount of 0 shows no count.
    std::string name;
    int quality = 1;
    std::string desc;
};

// What the bag's goods table says of the goods: nothing, of the lowest quality, when it has no row.
GoodsDescription goodsDescription(const GoodsAmount& goods);

// Fills the block inside `row`. A layout with the text "txtDesc" shows the description there; one without it shows it
// as rich text from the top left of the panel "pnlDesc", in place of what the last fill put there.
void showGoodsDescription(Widget& row, const GoodsDescription& goods);

}  // namespace cloudstep
