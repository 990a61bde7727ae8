// The friend screen, its popups and the fate viewer. The player card and the lineup viewer, which other features
// open, are in the base.
#pragma once

#include <functional>

#include "game/base/goods.h"
#include "game/base/windows/friend_windows.h"
#include "game/social/friend/friend_const.h"
#include "pb/relation.h"
#include "ui/window.h"

namespace cloudstep {

struct StageBoxArgs {
    std::string popBoxTitle;
    GoodsAmounts rewardCfg;
    StageState state = StageState::LOCKED;
    LingqiTrack type = LingqiTrack::SEND;
    std::int64_t nextTargetNum = 0;
    int rewardBoxId = 0;
    int rewardId = 0;
    std::function<void()> cbk;
};

inline constexpr Window<> sys_friend{"sys_friend"};
inline constexpr Window<StageBoxArgs> pop_friend_task_reward{"pop_friend_task_reward"};
inline constexpr Window<> pop_friend_find{"pop_friend_find"};
inline constexpr Window<M_Relation::Friend> pop_friend_msg_add{"pop_friend_msg_add"};
inline constexpr Window<> pop_friend_referrals{"pop_friend_referrals"};
inline constexpr Window<M_Relation::LineupShow> pop_friend_yuanfen{"pop_friend_yuanfen"};

}  // namespace cloudstep
