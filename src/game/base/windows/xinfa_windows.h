// The windows of xinfa.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

// Every type, with what its next level asks for.
inline constexpr Window<> sys_xinfa_get{"sys_xinfa_get"};

struct XinFaTypeArgs {
    int typeId = 0;
};
// Celebrates the level just gained.
inline constexpr Window<XinFaTypeArgs> pop_xinfa_get{"pop_xinfa_get"};
// What each level gives.
inline constexpr Window<XinFaTypeArgs> pop_xinfa_effect{"pop_xinfa_effect"};

// The same under the name and icon of one level; by default the first.
struct XinFaLevelsArgs {
    int typeId = 0;
    int xinfaId = 0;
};
inline constexpr Window<XinFaLevelsArgs> pop_xinfa_all_effect{"pop_xinfa_all_effect"};

// A type and the grid that runs it.
struct XinFaGridArgs {
    int typeId = 0;
    GridId index = {};
};
// Without a grid it only describes; with one it offers to take the xinfa off or change it.
inline constexpr Window<XinFaGridArgs> pop_xinfa_des{"pop_xinfa_des"};
// Chooses what the grid runs. The type is 0 while it runs none.
inline constexpr Window<XinFaGridArgs> sys_xinfa_change{"sys_xinfa_change"};

// The same choice for the battle-order editors.
struct XinFaSelectArgs {
    BattlePosition index{1};
};
inline constexpr Window<XinFaSelectArgs> pop_xinfa_select{"pop_xinfa_select"};

}  // namespace cloudstep
