// The farmland's windows.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct FarmlandArgs {
    // Clouds part as the screen opens, after a visit that an invitation or the god farm led to.
    bool isPlayEffect = false;
};
inline constexpr Window<FarmlandArgs> sys_xuanjing_farmland{"sys_xuanjing_farmland"};

struct FarmSeedArgs {
    // Plants the god farm of the friend visited, rather than the player's own next farm.
    bool isShen = false;
    RoleId friendId;
};
inline constexpr Window<FarmSeedArgs> sys_farmland_seed{"sys_farmland_seed"};

struct FarmInviteArgs {
    // Asks friends to plant the god farm, rather than to tend the growing farms.
    bool isShen = false;
};
inline constexpr Window<FarmInviteArgs> pop_farmland_invite{"pop_farmland_invite"};

inline constexpr Window<> pop_farmland_shennong{"pop_farmland_shennong"};
inline constexpr Window<> pop_farmland_shennong_plant{"pop_farmland_shennong_plant"};
inline constexpr Window<> pop_farmland_shenong_tip{"pop_farmland_shenong_tip"};

}  // namespace cloudstep
