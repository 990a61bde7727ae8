// The sea treasure's rows read from its local table, the rankings of its days, who qualifies for a ranking's
// rewards, the player's figures and the order of the clue rewards.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"
#include "game/social/rank/rank_const.h"
#include "pb/rank.h"

namespace cloudstep {

inline constexpr int kSea = 20015;
inline constexpr int kSeaTwo = 20037;
inline constexpr int kSeaTypes = 3;
// The last day before the end takes no more clues.
inline constexpr std::int64_t kSeaClaimDay = 86400;

// The rank rows of each ranking type by rank, and in table order.
using SeaRankMap = std::map<int, std::map<std::int64_t, const ActivityConfRow*>>;
using SeaRankList = std::map<int, std::vector<const ActivityConfRow*>>;

// What the windows read of the local table of one of the two activities. It lives as long as the table.
struct SeaRows {
    SharedActRows table;
    std::array<std::int64_t, kSeaTypes> thresholds{1, 1, 1};
    SeaRankMap rankMap;
    SeaRankList rankList;
    std::vector<const ActivityConfRow*> clueRows;  // By sub-id.

    std::int64_t threshold(int type) const;
};
SeaRows readSeaRows(int actId);

// A way of earning clues, from dhmb_clue_config for the first activity and xkfdhmb_clue_config for the second.
struct SeaClueRow {
    static constexpr auto table = "dhmb_clue_config";

    int id = 0;
    std::string desc;
    Amount clue = 0;
    std::string counter;  // What the stand-in counts.

    void read(RowReader& r) {
        r("id", id);
        r("desc", desc);
        r("clue", clue);
        r.optional("counter", counter);
    }
};
// The ways of the activity, by id.
std::vector<const SeaClueRow*> seaClueSources(int actId);

// The first activity when the role takes part in it, else the second.
int chooseSeaActivity(const ActivityModel& acts);

// The state's figures: the day (1 to 3), the clues gathered and the figure of the total ranking.
int seaDay(const ActivityState* state);
std::int64_t seaClues(const ActivityState* state);
std::optional<std::int64_t> seaTotalFigure(const ActivityState* state);

RankType seaRankType(int type);

// The ranking types of the tabs on a day, from the first; the window and the full ranking lay them out apart.
struct SeaTab {
    int type = 0;
    std::string label;
};
std::vector<SeaTab> seaWindowTabs(int day);
std::vector<SeaTab> seaRankTabs(int day);

// The rows whose clues are above the threshold: exactly the threshold does not qualify.
std::size_t seaQualifying(const std::vector<M_Rank::RankRow>& rows, std::int64_t threshold);

// The figure beside the player's rank on the window.
std::string seaOwnFigure(int type, int day, const ActivityState* state, const std::vector<M_Rank::RankRow>& rows,
                         std::optional<int> rank);

// Unclaimed rows first, each group by sub-id.
std::vector<const ActivityConfRow*> seaClueOrder(const std::vector<const ActivityConfRow*>& rows,
                                                 const ActivityState* state);

}  // namespace cloudstep
