// The windows of runes.
#pragma once

#include <optional>

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

// The rune bag, and its row, whose update is a RuneArgs.
inline constexpr Window<> sys_runes{"sys_runes"};
inline constexpr Window<> unit_runes_main_cell{"unit_runes_main_cell"};

struct RunesChooseArgs {
    GridId gridId;
    int slot = 1;
};
inline constexpr Window<RunesChooseArgs> sys_runes_choose{"sys_runes_choose"};

// A rune of the bag, or else a kind of rune. In its `slot` it can also be replaced and levelled.
struct RuneDetailArgs {
    ItemId itemId = {};
    GoodsId goodsId = {};
    std::optional<RunesChooseArgs> slot = {};
};
inline constexpr Window<RuneDetailArgs> pop_runes_equipped{"pop_runes_equipped"};

struct RuneArgs {
    ItemId itemId;
};
inline constexpr Window<RuneArgs> sys_runes_upgrade{"sys_runes_upgrade"};
inline constexpr Window<RuneArgs> pop_runes_up_quality{"pop_runes_up_quality"};

inline constexpr Window<> sys_runes_learn{"sys_runes_learn"};
inline constexpr Window<> pop_runes_full_tips{"pop_runes_full_tips"};

}  // namespace cloudstep
