// What the bag store asks of those above it: `service<BagHooks>()`. Each fills in its own from install().
#pragma once

#include <functional>

#include "game/base/ids.h"
#include "pb/bag.h"

namespace cloudstep {

struct BagHooks {
    // The lineup: whether a disciple wears the piece of equipment.
    std::function<bool(ItemId)> isWornEquip = [](ItemId) { return false; };
    // The bag: compound the chips of that record into a piece.
    std::function<void(const M_Bag::CompoundRequest&, GoodsId chip)> compound = [](const M_Bag::CompoundRequest&,
                                                                                   GoodsId) {};
};

}  // namespace cloudstep
