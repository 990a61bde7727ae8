/*
 * Registration and lookup both need a resource row for the activity in the given hub; a pair
 * without one is logged and never stored.
 */
#include "game/activities/activity/activity_pages.h"

#include <set>

#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

struct ActivityPages {
    std::set<std::pair<ActKind, int>> built;
};

}  // namespace

void addActivityPage(ActKind hub, int actId) {
    const auto* res = hub == ActKind::Daily ? ActivityConst::DailyRes(actId) : ActivityConst::LimitRes(actId);
    if (!res) return printErr("activity {} has no page in its hub", actId);
    // The set ignores a pair it already holds, so registering twice changes nothing.
    service<ActivityPages>().built.insert({hub, actId});
}

bool hasActivityPage(ActKind hub, int actId) {
    return service<ActivityPages>().built.contains({hub, actId});
}

const ActivityConst::ActRes* activityPage(ActKind hub, int actId) {
    const auto* res = hub == ActKind::Daily ? ActivityConst::DailyRes(actId) : ActivityConst::LimitRes(actId);
    if (!res) {
        printDebug("activity {} has no page in its hub", actId);
        return nullptr;
    }
    // A row alone is not enough: it must name a page window, and the same hub and activity pair
    // must have been registered.
    if (res->page.empty() || !hasActivityPage(hub, actId)) return nullptr;
    return res;
}

}  // namespace cloudstep
