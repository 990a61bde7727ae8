// The red dots of the seven-day event and the half-month celebration: the main-screen button, each open day and
// each page of a day, its discount page among them, which goes out once looked at.
#pragma once

#include <string_view>

#include "game/stores/reddot/reddot_model.h"

namespace cloudstep {

// The two celebrations' own figures: the activity, the window and the main-screen button.
struct CelebrationDots {
    int actId;
    std::string_view window;
    std::string_view button;
    bool scoreBoxes;  // The main-screen button is lit by a box the score opens.
};
inline constexpr CelebrationDots kSevenDayDots{20003, "sys_sevenday", "btnQiTian", true};
inline constexpr CelebrationDots kMonthDots{20004, "sys_month_celebration", "btnQingDian", false};

// The node of page `page` of day `day`: the page button's id, "_", and the page row's sub-id.
RedDotId celebrationPageDot(const CelebrationDots& dots, int day, int page);
// The discount pages of the days come: lit while their purchase is to be had; once, at start.
void celebrationExtraRd(const CelebrationDots& dots);
// The main-screen button, the open days and their pages 1 to 3, from the state of the activity.
void celebrationRd(const CelebrationDots& dots);
inline void sevenRd() {
    celebrationRd(kSevenDayDots);
}
inline void monthRd() {
    celebrationRd(kMonthDots);
}
inline void sevenExtraRd() {
    celebrationExtraRd(kSevenDayDots);
}
inline void monthExtraRd() {
    celebrationExtraRd(kMonthDots);
}
// The day's discount page has been looked at: its dot goes out for the run. True when it was lit.
bool clearCelebrationDiscountDot(const CelebrationDots& dots, int day);

}  // namespace cloudstep
