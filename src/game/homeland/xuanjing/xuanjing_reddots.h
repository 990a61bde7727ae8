// The friendship shop's badges: an exchange within reach, a homeland task to claim, and at home a reward that the
// friendship level opens, which also shows once for a reward still too dear until the player has looked at it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/base/goods.h"
#include "pb/roleshop.h"

namespace cloudstep {

void installXuanJingRedDots();
// Looks again at what the homeland map suggests: with the homeland open it badges the homeland button, before that
// the main screen's stand-ins for exploration, the farmland and the pill pavilion. The features that change what can
// be done call it on their own events.
void xuanjingCanDoSomethingRd();
// Each stand-in badged as the last look found; the farmland's also for a friend's ripe god field when `isRed`.
void tansuoMainRd();
void farmlandMainRd(bool isRed);
void danMainRd();
// How many recipes the clues held compose: the least over the clues of held ÷ needed, rounded up, so that one clue of
// three counts as one and only a clue not held at all leaves none; unlimited (nothing) when no clue limits. A clue
// needed 0 times does not limit.
std::optional<Amount> composableBooks(const std::vector<GoodsAmount>& clues, const std::vector<Amount>& held);
// The same of that recipe book by the bag's counts, 99999 for a book whose row names no clue; 0 for goods that are no
// recipe book or have no recipe.
Amount composableBooks(GoodsId goodsId);
// The rewards tab has been seen: its first-visit badge stays off for the rest of the run.
void clearQyRewardRd();

// Lit by an offered exchange within reach that is not sold out.
bool friendshipExchangeBadge(const std::vector<M_RoleShop::Entry>& entries, Amount held);

// Lit by an offered reward within reach at the friendship level that is not sold out. One met before it that the level
// opens, too dear and without a daily count, lights the badge at once when `mayMark`: then `marks` says so.
struct RewardBadge {
    bool lit = false;
    bool marks = false;
};
RewardBadge friendshipRewardBadge(const std::vector<M_RoleShop::Entry>& entries, Amount held, int level, bool mayMark);

}  // namespace cloudstep
