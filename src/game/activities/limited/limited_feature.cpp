#include "game/activities/activity/activity_pages.h"
#include "game/activities/limited/limited_windows.h"

namespace cloudstep {

void installLimited() {
    addActivityPage(ActKind::Limit, 20009);
}

}  // namespace cloudstep
