// The evil invasion's windows: its screen, the rewards, the players to challenge, the members who take part, and the
// parts of the result windows.
#pragma once

#include "ui/window.h"

namespace cloudstep {

// 1 shows what may be won, 2 what was won, to claim.
struct PuppetAwardArgs {
    int mode = 1;
};

inline constexpr Window<> sys_puppet_main{"sys_puppet_main"};
inline constexpr Window<PuppetAwardArgs> pop_puppet_award{"pop_puppet_award"};
inline constexpr Window<> pop_puppet_gamer{"pop_puppet_gamer"};
inline constexpr Window<> pop_puppet_member{"pop_puppet_member"};
inline constexpr Window<> unit_puppet_win{"unit_puppet_win"};
inline constexpr Window<> unit_puppet_game_win{"unit_puppet_game_win"};
inline constexpr Window<> unit_puppet_fail{"unit_puppet_fail"};

}  // namespace cloudstep
