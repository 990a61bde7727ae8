// The alliance technologies' windows: the list, the upgrade of one, and what the next alliance level lets rise.
#pragma once

#include "ui/window.h"

namespace cloudstep {

struct DingwenUpArgs {
    int id = 0;  // the guild_technology_conf row of the technology's present level
};

inline constexpr Window<> sys_guild_dingwen{"sys_guild_dingwen"};
inline constexpr Window<DingwenUpArgs> pop_dingwen_up{"pop_dingwen_up"};
inline constexpr Window<> pop_guild_effect_des{"pop_guild_effect_des"};

}  // namespace cloudstep
