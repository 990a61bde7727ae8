// The top battle's windows and what they are told.
#pragma once

#include "game/challenges/topbattle/sanzhenrong_model.h"
#include "ui/view.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_top_battle{"sys_top_battle"};
// The matching and versus parts of the main screen's match panel.
inline constexpr Window<> unit_top_matching{"unit_top_matching"};
inline constexpr Window<> unit_top_matched{"unit_top_matched"};

inline constexpr Window<SzrFinal> pop_top_battle_result{"pop_top_battle_result"};
// The opener runs its continuation as the window closes.
inline constexpr Window<> pop_up_stage_sucess{"pop_up_stage_sucess"};
inline constexpr Window<> pop_stage_preview{"pop_stage_preview"};
inline constexpr Window<> pop_stage_rewards_daily{"pop_stage_rewards_daily"};
// A list of stage rewards; the confirm is lit only when they can be taken.
struct StageRewardsArgs {
    GoodsAmounts rewards;
    bool isRewardAble = false;
};
inline constexpr Window<StageRewardsArgs> pop_stage_rewards{"pop_stage_rewards"};
inline constexpr Window<> pop_top_rank{"pop_top_rank"};

struct SzrShopArgs {
    int index = 1;  // 1 the exchange, 2 the stage rewards.
};
inline constexpr Window<SzrShopArgs> sys_sanzhenrong_shop{"sys_sanzhenrong_shop"};
inline constexpr Window<> pop_sanzhenling_buy{"pop_sanzhenling_buy"};

// The three-group editor, rebuilt whenever the groups come again changed, and its xinfa picker for one seat.
inline constexpr Window<> pop_topbattle_embattle{"pop_topbattle_embattle"};
inline constexpr Window<SzrMember> pop_sanzhenrong_xinfa_select{"pop_sanzhenrong_xinfa_select"};

// The part of the shared result windows.
inline constexpr Window<> unit_sanzhenrong_win{"unit_sanzhenrong_win"};

// To sys_top_battle, from its parts.
struct SzrShowMatched {};
// Behind the battles of a match.
struct SzrBattleBackground {
    bool shown = false;
};
struct SzrFinished {
    bool isAgain = false;
};
// To the matching part: the matching begins, a match was found.
struct SzrShowMatching {};
struct SzrMatchFound {};
// The cancel was refused, so the matching part is shown again and takes the announcement.
struct SzrCancelRefused {};

}  // namespace cloudstep
