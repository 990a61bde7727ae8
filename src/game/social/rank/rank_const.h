// The rankings that the server keeps.
#pragma once

namespace cloudstep {

enum class RankType {
    FIGHTPOINT = 1,         // players by total power
    ROLE_LEVEL = 2,         // players by level
    DISC_FIGHTPT = 3,       // single disciples by power
    LEADER_FIGHTPT = 4,     // players by their leader's power
    RANKED_GAME = 5,        // arena standing
    KLSZ_ROLE = 6,          // evil invasion event, players
    KLSZ_GUILD = 7,         // evil invasion event, alliances
    LEVEL_STARS = 9,        // campaign stars
    GUILD_LEVEL = 13,       // alliances by level
    GUILD_FPT = 14,         // alliances by power
    SJZ_TODAY = 15,         // ten-formations tower, today
    SJZ_YESTERDAY = 16,     // ten-formations tower, yesterday
    PLXY_SCORE = 17,        // Penglai realm score
    DHMB_DAY1 = 18,         // sea treasure clues, first day
    DHMB_DAY2 = 19,         // sea treasure clues, second day
    DHMB_DAY3 = 20,         // sea treasure clues, whole event
    CSBZ_TB = 22,           // caishen treasure value
    GUARD_CITY_GUILD = 23,  // city defence, alliances
    GUARD_CITY_ROLE = 24,   // city defence, players
    SZR_SCORE = 27,         // top battle score
    KLSZ_ROLE_ALL = 66,     // evil invasion event overall, players
    KLSZ_GUILD_ALL = 77,    // evil invasion event overall, alliances
};

}  // namespace cloudstep
