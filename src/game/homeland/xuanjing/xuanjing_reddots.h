// The friendship shop's badges: an exchange within reach, a homeland task to claim, and at home a reward that the
// friendship level opens, which also shows once for a reward still too dear until the player has looked at it.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "pb/roleshop.h"

namespace cloudstep {

void installXuanJingRedDots();
// The rewards tab has been seen: its first-visit badge stays off for the rest of the run.
void clearQyRewardRd();

// Of the offered exchanges in the order shown, the first within reach decides: lit unless it is sold out.
bool friendshipExchangeBadge(const std::vector<M_RoleShop::Entry>& entries, Amount held);

// Of the offered rewards in the order shown, the first within reach at the friendship level decides, as above. One
// met before it that the level opens, too dear and without a daily count, lights the badge at once when `mayMark`:
// then `marks` says so.
struct RewardBadge {
    bool lit = false;
    bool marks = false;
};
RewardBadge friendshipRewardBadge(const std::vector<M_RoleShop::Entry>& entries, Amount held, int level, bool mayMark);

}  // namespace cloudstep
