// The god road of the daily hub: pages that open with the role's level, one for each system, each holding tasks to
// claim and goods sold at a discount until the page's end. Free functions over the activity's rows and state, so
// that the page, its red dots and their tests read the same figures.
#pragma once

#include <map>
#include <vector>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

inline constexpr int kGodRoad = 10010;
inline constexpr int kGodRoadDot = 2025;

// The sub-ids a page lists, in its order.
std::vector<int> godRoadPageRows(const ActivityConfRow& page);
// How high a row of a page stands in its list: tasks to claim first, then tasks under way, goods to buy, and last
// the claimed tasks and the goods bought.
int godRoadRank(const ActivityConfRow* row, const ActivitySubState& state);
// The rows of a page that the server keeps a state of, highest rank first, and in the page's order within a rank.
std::vector<int> orderGodRoadRows(const std::vector<int>& listed, const std::map<int, ActivitySubState>& states,
                                  const ActConfView& conf);
// The card to start on, from 1: the last whose page the role has reached, else the first.
int godRoadStartCard(const std::vector<ActivitySubState>& pages, const ActConfView& conf, std::int64_t level);

struct GodRoadArrows {
    bool left = false;
    bool right = false;
    bool operator==(const GodRoadArrows&) const = default;
};
GodRoadArrows godRoadArrows(int card, int cards);

// The hub tab and the cards' red dots, keyed 2025_<card>: a task to claim, or the page of the role's own level
// signalled once as new. Reruns whenever the road or its configuration change, and at a level-up, which lets the
// page of the new level be signalled again.
void acDailyGodRd(bool levelUp = false);
// The page of the role's own level has been looked at: its first-look dot goes out.
void acDailyGodClearRd();

}  // namespace cloudstep
