#include "game/activities/activity/activity_model.h"
#include "game/activities/sea/sea_rules.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kClueDot = 2815;

// The clue rewards' button while one of them is reached and not yet taken.
void seaRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const int actId = chooseSeaActivity(acts);
    const ActivityState* state = acts.getLimitDataById(actId);
    bool lit = false;
    if (state) {
        for (const ActivityConfRow* row : readSeaRows(actId).clueRows) {
            lit = lit || (!state->subList->contains(row->id) && row->number("params") <= seaClues(state));
        }
    }
    redDots().setRedDot(kClueDot, lit);
    redDots().sendUpEvent();
}

}  // namespace

void installSea() {
    config<SeaClueRow>("dhmb_clue_config");
    config<SeaClueRow>("xkfdhmb_clue_config");
    redDotRules().watch([] {
        for (const int actId : {kSea, kSeaTwo}) {
            model<ActivityModel>().redDotEvent({ActKind::Limit, actId}).subscribe([](const ActivityState&) {
                seaRd();
            });
        }
        seaRd();
    });
}

}  // namespace cloudstep
