// The brewery's orders and prices that need no window: the friends a banquet offers, the disciples a progress swap
// offers, the catalogue's and the reset list's orders, and the price of a reset.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "pb/relation.h"

namespace cloudstep {

struct SortedDisciples;

// Those who feasted the player first; then the online by role id, the offline by the latest logout, and the online
// before the offline.
std::vector<M_Relation::Friend> guestOrder(std::vector<M_Relation::Friend> friends, const BrewliquorModel& brewery);

using AffinityLevels = std::map<GoodsId, AffinityLevelEntry>;
AffinityLevels levelsByDisciple(const std::vector<AffinityLevelEntry>& list);

// The disciples a swap offers from the sorted disciple list, those chosen already left out, in the swap's order.
std::vector<SwopCandidate> swopCandidates(const SortedDisciples& sorted, const AffinityLevels& levels,
                                          const std::set<GoodsId>& chosen);
// The picker lists no disciple below purple.
void dropBelowPurple(std::vector<SwopCandidate>& candidates);

// What the catalogue and the reset list know of a disciple when they order it.
struct AffinityStanding {
    GoodsId goodsId;
    bool inLineup = false;
    bool owned = false;
    std::optional<int> level;  // Its affinity level, when it has drinking progress.
    int quality = 0;
};
// In the lineup, owned, with progress (the higher level first), else the higher quality; then by goods id.
void sortStandings(std::vector<AffinityStanding>& standings);

// A combine tab's liquors: quality ascending, those with too few to combine once moved behind by quality.
std::vector<StoreEntry> combineOrder(std::vector<StoreEntry> liquors);
// What the first liquor of a category's order allows.
enum class CombineState { none, short_, ready };
CombineState combineState(const std::vector<StoreEntry>& ordered);
// The tab a combine opens on, from the states of the three categories: from the given one onwards, the first that
// can combine, else the first that is short, else the given one.
int combineTab(const std::array<CombineState, 3>& states, int given);

// The yuanbao a reset of a disciple at that affinity level costs; 0 beyond the table.
Amount resetPrice(int affinityLevel);

// The goods ids of the disciples the player holds, the leader among them.
std::set<GoodsId> ownedDisciples(const SortedDisciples& sorted);
// The disciples of those qualities that the catalogue shows, leaders left out.
std::vector<GoodsId> catalogueDisciples(const std::vector<int>& qualities);

}  // namespace cloudstep
