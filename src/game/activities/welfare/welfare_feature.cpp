#include "game/activities/activity/activity_pages.h"
#include "game/activities/welfare/welfare_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installWelfare() {
    addWindow<unit_daily_lvreward>({.desc = "等级礼包", .file = "welfare/unit_daily_lvreward"});
    addActivityPage(ActKind::Daily, 10004);
}

}  // namespace cloudstep
