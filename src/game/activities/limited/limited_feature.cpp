#include "game/activities/activity/activity_pages.h"
#include "game/activities/limited/god_road_new.h"
#include "game/activities/limited/limited_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// The new-server celebration's button is lit while the god road has a reward to claim.
void newGodRoadRd() {
    const bool lit =
        roadHasReward(roadTitles(roadRowsOfType(1)), roadBoxes(roadRowsOfType(2)), model<RoleModel>().getLv(),
                      RoadMarks::of(model<ActivityModel>().getDailyDataById(kNewGodRoad)));
    redDots().setRedDot(redDots().idOf("sys_main", "btnCelebration2"), lit);
    redDots().sendUpEvent();
}

}  // namespace

void installLimited() {
    redDotRules().watch([] {
        model<ActivityModel>().EVENT_ACT({ActKind::Daily, kNewGodRoad}).subscribe([] { newGodRoadRd(); });
        model<RoleModel>().EVENT_LEVEL_CHANGED.subscribe([] { newGodRoadRd(); });
        newGodRoadRd();
    });
    for (const int actId : {20001, 20005, 20006, 20007, 20008, 20009, 20020, 20021, 20011, 20024, 20025, 20017, 20016,
                            20022, 20023, 20012, 20002, 20018})
        addActivityPage(ActKind::Limit, actId);
}

}  // namespace cloudstep
