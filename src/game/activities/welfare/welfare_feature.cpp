#include "game/activities/activity/activity_pages.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {

void installWelfare() {
    addActivityPage(ActKind::Daily, kSignInAct);
    addActivityPage(ActKind::Daily, kLoginDaysAct);
    addActivityPage(ActKind::Daily, 10004);
    addActivityPage(ActKind::Daily, kVipGiftAct);
    addActivityPage(ActKind::Daily, kCardAct);
    addActivityPage(ActKind::Daily, kVipWelfareAct);
    addActivityPage(ActKind::Daily, kBanquetAct);
    addActivityPage(ActKind::Daily, 10014);
    // The main screen's buttons of the two recharges follow their purchase states.
    for (const int actId : {kFirstFlushAct, kSecondFlushAct}) {
        model<ActivityModel>().EVENT_ACT({ActKind::Daily, actId}).subscribe([](const ActivityState&) {
            model<OpenModel>().onSystemChange();
        });
    }
}

}  // namespace cloudstep
