// What the recycle tab of a bag screen lists, and the orders that its buttons make of that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/common/recycle/recycle_panel.h"

namespace cloudstep {

struct RecycleRow {
    // What keeps it from being given up.
    enum class Use { none, worn, lineup, fateLineup, aid };

    ItemId itemId;
    GoodsId goodsId;
    std::string name;
    int quality = 0;
    Use use = Use::none;
    GoodsAmounts refund;
    std::int64_t score = 0;
};

// The highest score first: what is free before what is in use, and what was raised before what was not.
std::vector<RecycleRow> getRecycleRows(RecycleConst::ItemType kind, const RecycleFilter& filter = {});

RecycleRequest previewOfOne(RecycleConst::ItemType kind, const RecycleRow& row);
// Of all the free ones of purple quality and below; nothing when there is none.
std::optional<RecycleRequest> previewOfAll(RecycleConst::ItemType kind, const std::vector<RecycleRow>& rows);

}  // namespace cloudstep
