// Every role's homeland on the stand-in, for the features that stand in it: its plots, its thieves and what friends
// did there.
#pragma once

#include <cstdint>

#include "game/homeland/xuanjing/xuanjing_const.h"
#include "pb/homeland.h"
#include "standin/player.h"

namespace cloudstep::standin {

// A role's or a made-up player's farmlands; null for an id that no one has.
M_Homeland::Farmlands* farmlandsOf(std::int64_t roleId);
// A thief that follows the harvest into the player's own homeland.
M_Homeland::Thief addThief(Player& player);
// Tells the owner of a homeland what a friend did there.
void recordFriendDeed(std::int64_t owner, std::int64_t doer, XuanJingConst::RecordType type, GoodsId seedId = {});

}  // namespace cloudstep::standin
