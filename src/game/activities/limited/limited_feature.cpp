#include "game/activities/activity/activity_pages.h"
#include "game/activities/limited/limited_windows.h"

namespace cloudstep {

void installLimited() {
    for (const int actId : {20001, 20005, 20006, 20007, 20008, 20009, 20020, 20021, 20011, 20024, 20025, 20017, 20016,
                            20022, 20023, 20012, 20002, 20018})
        addActivityPage(ActKind::Limit, actId);
}

}  // namespace cloudstep
