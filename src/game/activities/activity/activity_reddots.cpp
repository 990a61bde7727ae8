/*
 * Works out the dots of the hub tabs from the activity model and writes them to the red-dot model.
 * installActivityRedDots ties it together: the recovery dot is computed at start-up, the share tab
 * has its own daily rule, and other tabs with a dot share tabRd unless they already have a rule.
 * It then subscribes to the model's events, so later changes run the same rules again. Two small
 * services keep what must last between calls: the share tab's count and the recovery flag.
 */
#include "game/activities/activity/activity_reddots.h"

#include "game/activities/activity/activity_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// A row waits to be claimed when it is complete but not yet finished; an activity without state
// has nothing to claim.
bool hasClaimable(const ActivityState* state) {
    if (!state) return false;
    return std::ranges::any_of(*state->subList,
                               [](const auto& entry) { return entry.second.complete && !entry.second.finish; });
}

void tabRd(int actId) {
    const auto entry = std::ranges::find(ActivityRedDotCfg, actId, &std::pair<int, int>::first);
    if (entry == std::end(ActivityRedDotCfg) || entry->second == kNoRedDot) return;
    const int dot = entry->second;
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getDailyDataById(actId);
    // The daily data is tried first and the limited data second, so one rule serves the tabs of
    // both hubs.
    if (!state) state = acts.getLimitDataById(actId);
    redDots().setRedDot(dot, hasClaimable(state));
    redDots().sendUpEvent();
}

// A row has something left while its two counts differ: times 2 with costTimes 1 counts, 2 with 2
// does not. An empty list gives false.
bool hasLeft(const std::vector<M_ResourceRecover::RecoverRow>& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row.times != row.costTimes; });
}

constexpr int kRecoverAct = 10014;
constexpr int kActivityReddotsShareAct = 10012;

// The share tab's first-look dot: 1 while it shows, 2 once spent, for the run.
struct ShareDot {
    int enterCount = 0;
};

// Worked out once a run, at start-up.
struct RecoverDot {
    bool ybRedVisible = false;
};

}  // namespace

void acShareRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const std::vector<int> listed = acts.getDailyActLs();
    // Leaving before the counter is touched keeps the first look unspent while the share activity
    // is not listed.
    if (std::ranges::find(listed, kActivityReddotsShareAct) == listed.end()) return;
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(RedDotIdCfg::FXYL);
    const ActivityState* state = acts.getDailyDataById(kActivityReddotsShareAct);
    if (state && state->subList.has() && std::ranges::any_of(*state->subList, [](const auto& entry) {
            const ActivitySubState& sub = entry.second;
            return sub.complete && !sub.finish && sub.isShare;
        })) {
        dots.retainRedDotId(RedDotIdCfg::FXYL);
    }
    int& enterCount = service<ShareDot>().enterCount;
    // With no reward waiting, the first call moves the count from 0 to 1 and lights the dot as
    // new. If a reward has already lit it, the count goes to 2 and the first look is spent along
    // with it.
    if (!dots.isLit(RedDotIdCfg::FXYL) && enterCount == 0) {
        enterCount = 1;
        dots.retainRedDotId(RedDotIdCfg::FXYL);
    } else if (dots.isLit(RedDotIdCfg::FXYL)) {
        enterCount = 2;
    }
    dots.sendUpEvent();
}

void cleanAcShareRd() {
    int& enterCount = service<ShareDot>().enterCount;
    // Only a first-look dot is cleared here. One lit by a reward has left the count at 2, so
    // choosing the tab does not put it out.
    if (enterCount != 1) return;
    enterCount = 2;
    redDots().cleanRedDotId(RedDotIdCfg::FXYL, true);
}

void acZYZHRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const bool before = hasLeft(acts.getRRDataYeaterdayBefore());
    // The flag keeps the start-up answer for the earlier day; acZYZHClearRd and
    // acZYZHBeforeVisible read it later instead of counting the rows again.
    service<RecoverDot>().ybRedVisible = before;
    redDots().cleanRedDotId(RedDotIdCfg::ZYZH);
    if (before || hasLeft(acts.getRRDataYeaterday())) redDots().retainRedDotId(RedDotIdCfg::ZYZH);
}

void acZYZHClearRd(bool isBefore) {
    const bool beforeEmpty = model<ActivityModel>().getRRDataYeaterdayBefore().empty();
    if (!beforeEmpty && !isBefore && service<RecoverDot>().ybRedVisible) return;
    // Read before the clean, because afterwards it could no longer tell whether there was a change
    // to announce.
    const bool was = redDots().isLit(RedDotIdCfg::ZYZH);
    redDots().cleanRedDotId(RedDotIdCfg::ZYZH, true);
    if (was) redDots().sendUpEvent();
}

bool acZYZHBeforeVisible() {
    return service<RecoverDot>().ybRedVisible;
}

void installActivityRedDots() {
    redDotRules().startUp.add({.name = "acZYZHRd", .rank = 310}, [] { acZYZHRd(); });
    redDotRules().onDaily(kActivityReddotsShareAct, [] { acShareRd(); });
    redDotRules().watch([] {
        // A hub tab whose activity has no rule of its own is lit while one of its rows waits to be claimed.
        for (const auto& [actId, dot] : ActivityRedDotCfg) {
            const std::optional<ActKind> kind = ActivityConst::kindOf(actId);
            // The recovery tab is worked out once, at start-up (acZYZHRd).
            if (dot == kNoRedDot || !kind || actId == kRecoverAct || redDotRules().hasActivityRule(actId)) continue;
            const auto rule = redDots().guard([id = actId] { tabRd(id); });
            *kind == ActKind::Daily ? redDotRules().onDaily(actId, rule) : redDotRules().onLimit(actId, rule);
        }
        // Every change of an activity's state or configuration reaches the dispatch of its kind.
        ActivityModel& acts = model<ActivityModel>();
        for (const ActivityConst::ActCode& entry : ActivityConst::DailyIds) {
            acts.redDotEvent({ActKind::Daily, entry.actId}).subscribe(redDots().guard([id = entry.actId] {
                redDots().activityEvent(id);
            }));
            // The subscription covers later changes only, so each id is also dispatched once here
            // for the state it already has. The generic rules are added above, before this first
            // dispatch.
            redDots().activityEvent(entry.actId);
        }
        for (const ActivityConst::ActCode& entry : ActivityConst::LimitIds) {
            acts.redDotEvent({ActKind::Limit, entry.actId}).subscribe(redDots().guard([id = entry.actId] {
                redDots().limitEvent(id);
            }));
            redDots().limitEvent(entry.actId);
        }
        // This event carries an id without its kind, so it goes to both dispatches.
        acts.EVENT_RED_ACTS_CONF.subscribe([](int actId) {
            redDots().activityEvent(actId);
            redDots().limitEvent(actId);
        });
    });
}

}  // namespace cloudstep
