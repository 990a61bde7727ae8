#include "game/activities/activity/activity_pages.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"

namespace cloudstep {

void installWelfare() {
    addActivityPage(ActKind::Daily, 10004);
    addActivityPage(ActKind::Daily, kVipGiftAct);
    addActivityPage(ActKind::Daily, kCardAct);
    addActivityPage(ActKind::Daily, kVipWelfareAct);
    addActivityPage(ActKind::Daily, 10014);
}

}  // namespace cloudstep
