// The alliance tasks' windows: the task screen, a hall's member progress and a box's rewards.
#pragma once

#include <cstdint>

#include "ui/window.h"

namespace cloudstep {

struct GuildTaskDetailArgs {
    int index = 1;  // the hall, 1 to 4
};

struct GuildTaskRewardArgs {
    std::int64_t taskId = 0;
    int index = 1;  // the box, 1 to 5
    bool isGetReward = false;
    bool isReach = false;
    bool isMyBranch = false;
};

inline constexpr Window<> sys_guild_task{"sys_guild_task"};
inline constexpr Window<GuildTaskDetailArgs> pop_guild_task_detail{"pop_guild_task_detail"};
inline constexpr Window<GuildTaskRewardArgs> pop_guild_task_reward{"pop_guild_task_reward"};

}  // namespace cloudstep
