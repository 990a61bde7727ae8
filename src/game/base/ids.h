// The ids that features share. Their zero value stands for "none".
#pragma once

#include <cstddef>

#include "platform/strong_id.h"

namespace cloudstep {

// A kind of goods: a row of the `goods` table.
using GoodsId = StrongId<struct GoodsIdTag>;
// One record of the item store. It travels as decimal text, "0" for none.
struct ItemIdTag {
    static constexpr bool travelsAsText = true;
};
using ItemId = StrongId<ItemIdTag>;
using RoleId = StrongId<struct RoleIdTag>;

// A feature that the server opens for a role: a row of `system_open_conf`.
using SystemId = StrongId<struct SystemIdTag>;
// A named entry into a window, gated by a system: a row of `main_jump_conf`.
using FunctionId = StrongId<struct FunctionIdTag>;

// The four ways to point into the lineup. All count from 1, and all travel as `idx` or `index`.

// The lasting name of a grid, 1 to 7. Grid 1 is the leader's.
using GridId = StrongId<struct GridIdTag, int>;
// Where a grid stands in the sorted grid list, and so on the lineup screen: the leader first, the aid last.
using LineupPlace = StrongId<struct LineupPlaceTag, int>;
// Where a grid stands in the battle order: 1 to 6 fight, 7 is the aid.
using BattlePosition = StrongId<struct BattlePositionTag, int>;
// A place in the fate lineup, 1 to 6.
using FateSlot = StrongId<struct FateSlotTag, int>;

// The element of a list that a number counted from 1 stands for.
template <class Tag>
constexpr size_t indexOf(StrongId<Tag, int> number) {
    return static_cast<size_t>(number.value() - 1);
}

// The reverse: `numberAt<LineupPlace>(0)` is place 1.
template <class Number>
constexpr Number numberAt(size_t index) {
    return Number(static_cast<int>(index) + 1);
}

}  // namespace cloudstep
