// The sea treasure: its window of day rankings and the popups of its full ranking, its rank rewards, its clue
// rewards and the ways of earning clues, each for the activity that the window chose.
#pragma once

#include "game/activities/sea/sea_rules.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_sea_treasure{"sys_sea_treasure"};

struct SeaTrackArgs {
    int day = 1;
    int actId = kSea;
};
inline constexpr Window<SeaTrackArgs> pop_sea_get_track{"pop_sea_get_track"};

struct SeaRankArgs {
    SeaRankMap rankConf;
    int day = 1;
    int actId = kSea;
};
inline constexpr Window<SeaRankArgs> pop_sea_rank{"pop_sea_rank"};

struct TrackRankArgs {
    SeaRankList conf;
    int actId = kSea;
};
inline constexpr Window<TrackRankArgs> pop_track_rank{"pop_track_rank"};

struct TrackRewardArgs {
    SeaRankMap conf;  // Not read: the rows come from the activity's table.
    int actId = kSea;
};
inline constexpr Window<TrackRewardArgs> pop_track_reward{"pop_track_reward"};

}  // namespace cloudstep
