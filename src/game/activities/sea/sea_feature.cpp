/*
 * Registers the sea treasure's two main-screen buttons and its red dot. Both buttons open the same
 * window, each while its own activity runs. A change in either activity reruns seaRd(), which
 * picks the activity, clears the old dots and raises the clue dot again if a reward is waiting.
 */
#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/sea/sea_rules.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kClueDot = 2815;

// The clue rewards' button, and the main screen's way to it, while a reward the clues reach is not yet taken.
void seaRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const int actId = chooseSeaActivity(acts);
    const ActivityState* state = acts.getLimitDataById(actId);
    RedDotModel& dots = redDots();
    // An ended event keeps no badge.
    if (!state) return dots.cleanRedDotId(kClueDot, true);
    dots.cleanRedDotId(dots.idOf("sys_main", "btnDongHai"));
    // Both dots are cleared before the rows are checked, so a reward that has just been taken
    // leaves none behind.
    dots.cleanRedDotId(kClueDot);
    for (const ActivityConfRow* row : readSeaRows(actId).clueRows) {
        // A row whose params is 30 is passed over at 29 clues and lights the dot at 30, unless it
        // is already claimed.
        if (state->subList->contains(row->id) || row->number("params") > seaClues(state)) continue;
        // One waiting reward is enough, so the loop stops here.
        dots.retainRedDotId(kClueDot);
        break;
    }
    dots.sendUpEvent();
}

}  // namespace

void installSea() {
    addMainButton({.key = "DongHai",
                   .window = "sys_sea_treasure",
                   .text = "东海秘宝",
                   .rank = 110,
                   .open = limitedRunning<kSea>});
    addMainButton({.key = "SevenDH",
                   .window = "sys_sea_treasure",
                   .text = "东海秘宝",
                   .rank = 340,
                   .open = limitedRunning<kSeaTwo>});
    config<SeaClueRow>("dhmb_clue_config");
    config<SeaClueRow>("xkfdhmb_clue_config");
    for (const int actId : {kSea, kSeaTwo}) redDotRules().onLimit(actId, [] { seaRd(); });
}

}  // namespace cloudstep
