// Conditions for the main-screen buttons (main_buttons.h) that stand while an activity runs:
//
//     addMainButton({.key = "DongHai", ..., .open = limitedRunning<kSea>});
#pragma once

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

template <int ActId>
bool limitedRunning() {
    return model<ActivityModel>().IsLimtOpenActivity(ActId);
}

template <int ActId>
bool bigPackOpen() {
    return model<ActivityModel>().isOpenBigpacks(ActId);
}

}  // namespace cloudstep
