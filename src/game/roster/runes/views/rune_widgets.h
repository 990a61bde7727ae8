// What the rune windows share.
#pragma once

#include <string_view>

#include "game/base/ids.h"
#include "ui/view.h"

namespace cloudstep {

struct Item;

// Fills lbl_name, label_2 and lbl_attack below `card`.
void describeRune(Widget& card, GoodsId goodsId, std::int64_t level);
// Fills the part runes/rune_row: the same with the cell, the level and who wears it.
void fillRuneRow(Widget& row, const Item& rune);
// Only the members of an alliance may draw runes; the others are told `refusal`.
void openRuneDrawing(std::string_view refusal);

}  // namespace cloudstep
