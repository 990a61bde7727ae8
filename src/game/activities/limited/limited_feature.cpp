#include "game/activities/activity/activity_pages.h"
#include "game/activities/limited/limited_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installLimited() {
    addWindow<unit_limit_login>({.desc = "登录有礼", .file = "limited/unit_limit_login"});
    addActivityPage(ActKind::Limit, 20009);
}

}  // namespace cloudstep
