// The description of one goods.
#pragma once

#include "game/common/item/item_cell_data.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<ItemCellData> pop_item_des_tip{"pop_item_des_tip"};

}  // namespace cloudstep
