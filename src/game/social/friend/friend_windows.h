// The friend screen and its popups, the player card and the viewers of another player's lineup.
#pragma once

#include <functional>

#include "game/core/goods.h"
#include "game/social/friend/friend_const.h"
#include "pb/player.h"
#include "pb/relation.h"
#include "ui/window.h"

namespace cloudstep {

// What the player card shows of a friend entry or of the playerData of a member or rank row.
struct PlayerCard {
    RoleId roleId;
    std::string nickname;
    std::int64_t level = 0;
    int quality = 1;
    std::int64_t icon = 0;
    std::int64_t border = 0;
    std::int64_t fightPoint = 0;
    std::optional<std::string> guildName;
    std::int64_t ranked = 0;

    static PlayerCard of(const M_Relation::Friend& entry);
    static PlayerCard of(const PlayerData& player);
};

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
inline constexpr Window<PlayerCard> pop_friend_msg{"pop_friend_msg"};
inline constexpr Window<M_Relation::LineupShow> pop_friend_lineup{"pop_friend_lineup"};
inline constexpr Window<M_Relation::LineupShow> pop_friend_yuanfen{"pop_friend_yuanfen"};

}  // namespace cloudstep
