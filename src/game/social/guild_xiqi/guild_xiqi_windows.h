// The city defence's windows: its screen, a monster's challenge, the purchase of tries, the alert of a find, the
// monster repelled, the reward targets, the moral record, the rankings and the fight's result.
#pragma once

#include <cstdint>

#include "game/social/guild_xiqi/guild_xiqi_model.h"
#include "ui/window.h"

namespace cloudstep {

// The monster is found again by its id at every redraw; `index` is where it stood when the cell was tapped.
struct XiqiChallengeArgs {
    int index = 1;
    std::int64_t id = 0;
};

struct XiqiInvadeArgs {
    GuardMonster data;
};

struct XiqiYieldArgs {
    std::int64_t id = 0;  // the monster group
    int branch = 1;       // the finder's hall
};

inline constexpr Window<> sys_xiqi_main{"sys_xiqi_main"};
inline constexpr Window<XiqiChallengeArgs> pop_xiqi_challenge{"pop_xiqi_challenge"};
inline constexpr Window<> pop_xiqi_good_buy{"pop_xiqi_good_buy"};
inline constexpr Window<XiqiInvadeArgs> pop_xiqi_invade{"pop_xiqi_invade"};
inline constexpr Window<XiqiYieldArgs> pop_xiqi_yield{"pop_xiqi_yield"};
inline constexpr Window<> pop_xiqi_reward{"pop_xiqi_reward"};
inline constexpr Window<> pop_xiqi_log{"pop_xiqi_log"};
inline constexpr Window<> pop_xiqi_rank{"pop_xiqi_rank"};
inline constexpr Window<> unit_xiqi_win{"unit_xiqi_win"};

}  // namespace cloudstep
