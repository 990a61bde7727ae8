// Where a goods can be had, with buttons that lead there.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct ItemApproachArgs {
    GoodsId goodsId = {};
    ItemId itemId = {};  // An owned record, in place of the goods id.
};
inline constexpr Window<ItemApproachArgs> pop_item_approach{"pop_item_approach"};
// The list alone; it fills the node that it is made under.
inline constexpr Window<ItemApproachArgs> unit_jump_view{"unit_jump_view"};

// One row of such a list: a function, or else a campaign level.
struct PathCellArgs {
    FunctionId function = {};
    int levelId = 0;
};
inline constexpr Window<PathCellArgs> unit_path_model_cell{"unit_path_model_cell"};

}  // namespace cloudstep
