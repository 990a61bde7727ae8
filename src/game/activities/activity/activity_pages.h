// The hub pages that features have built. A feature registers its page from install():
//
//     addActivityPage(ActKind::Daily, 10004);   // its window is the one that DailyRes names
//
// A hub leaves out every activity whose page no feature has registered, rather than show an empty tab.
#pragma once

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

void addActivityPage(ActKind hub, int actId);
bool hasActivityPage(ActKind hub, int actId);
// The page window of an activity in a hub: its DailyRes or LimitRes, when a feature has built it.
const ActivityConst::ActRes* activityPage(ActKind hub, int actId);

}  // namespace cloudstep
