// The friend lists, the two lingqi tracks and the counter of lingqi receipts.
#pragma once

#include "game/base/number_const.h"

namespace cloudstep {

enum class FriendList { friends, black, apply, lingqi };

enum class LingqiTrack { SEND = 1, RECV = 2 };

enum class StageState { LOCKED = 1, CLAIMABLE = 2, CLAIMED = 3 };

// The day's receipts of lingqi that are left.
inline constexpr NumberType kLingqiReceipts{13};

inline constexpr int kMaxFriendAmount = 50;

}  // namespace cloudstep
