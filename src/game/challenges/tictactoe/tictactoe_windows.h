// The board duel's windows and what they are opened with.
#pragma once

#include <optional>

#include "ui/view.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_tictactoe{"sys_tictactoe"};

struct TicSelectArgs {
    int index = 1;  // The cell, 1 to 9.
    bool isBattle = false;
};
inline constexpr Window<TicSelectArgs> sys_tic_select{"sys_tic_select"};

struct TicTipArgs {
    int index = 1;
};
inline constexpr Window<TicTipArgs> pop_tic_tip{"pop_tic_tip"};

// Each popup acts as it is destroyed: the match-found popup opens the first-move spinner once the first round has
// begun, the result popup brings the board back to matching.
inline constexpr Window<> pop_tic_matching{"pop_tic_matching"};
inline constexpr Window<> pop_tic_random{"pop_tic_random"};
inline constexpr Window<> pop_tic_result{"pop_tic_result"};

inline constexpr Window<> sys_tic_attainment{"sys_tic_attainment"};
struct TicRewardDetailArgs {
    int index = 0;  // The current tier.
    int type = 1;
};
inline constexpr Window<TicRewardDetailArgs> pop_tic_reward_detailed{"pop_tic_reward_detailed"};

struct TicShopArgs {
    int index = 1;  // 1 the shop, 2 the tasks.
};
inline constexpr Window<TicShopArgs> sys_tic_shop{"sys_tic_shop"};
inline constexpr Window<> pop_tic_buy{"pop_tic_buy"};

// The part of the shared result windows.
inline constexpr Window<> unit_tic_result{"unit_tic_result"};

// To sys_tictactoe, from the popups that frame a game.
struct TicRoundRedraw {};  // The spinner has gone.
struct TicMatchAgain {};   // The result popup's confirm.
// An attack sent from the picker was decided in quick mode: the board stays and draws the game anew, after the
// capture's animation when it was won.
struct TicQuickBattle {
    std::optional<int> wonCell;
};

}  // namespace cloudstep
