/*
 * Decides which limited activities show a red dot for something waiting to be claimed.
 * installLimitedDots ties each activity id to a rule; the rule finds its dot, reads the activity's
 * state and config rows from ActivityModel, and lights the dot when one row qualifies. Apart from
 * the star race, a rule clears its dot before it looks at that data, so an early return leaves it
 * dark and sends no update event. The rules keep nothing between runs: the outcome lives in the
 * shared RedDotModel.
 */
#include "game/activities/limited/limited_dots.h"

#include <algorithm>

#include "game/activities/activity/activity_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kLimitedDotsPowerRace = 20001;
constexpr int kLimitedDotsStarRace = 20005;
constexpr int kDailyRecharge = 20002;
constexpr int kDailyRechargeTwo = 20018;
constexpr int kLimitedDotsSingleRecharge = 20012;
constexpr int kLastGoalRow = 100;  // Rows above are places on a ranking.
constexpr int kLimitedDotsCacDays = 7;

// Activity id first, dot id second.
constexpr std::pair<int, int> kCommonDots[]{{20008, RedDotIdCfg::XYXZ},   {20007, RedDotIdCfg::WHBF},
                                            {20006, RedDotIdCfg::ZTFL},   {20011, RedDotIdCfg::LCFL},
                                            {20016, RedDotIdCfg::LCZS},   {20017, RedDotIdCfg::LCDF},
                                            {20024, RedDotIdCfg::LCFL24}, {20025, RedDotIdCfg::LCFL25},
                                            {20022, RedDotIdCfg::FANLI},  {20023, RedDotIdCfg::REBATE}};
constexpr std::pair<int, int> kLoginDots[]{
    {20009, RedDotIdCfg::DLSL}, {20020, RedDotIdCfg::DLSLTWO}, {20021, RedDotIdCfg::DLSLTHREE}};

// N is deduced from the array, so tables of different lengths share one search. An id that is not
// listed gives nullopt, and the calling rule then returns without touching a dot.
template <std::size_t N>
std::optional<int> dotOfLimitedDots(const std::pair<int, int> (&dots)[N], int actId) {
    const auto found = std::ranges::find(dots, actId, &std::pair<int, int>::first);
    return found == std::end(dots) ? std::nullopt : std::optional(found->second);
}

// A list shorter than expected reads as 0, so a count that is absent meets only thresholds of 0 or
// less.
std::int64_t extraAt(const std::vector<std::int64_t>& extra, std::size_t index) {
    return index < extra.size() ? extra[index] : 0;
}

// Whether a row met and unclaimed stands among the states of sub-ids 1, 2, ... up to the first missing, or `last`.
bool claimableInOrder(const ActivityState& state, int last = std::numeric_limits<int>::max()) {
    // The sub-ids must run without a gap: with states for 1, 2 and 4 the walk ends at 3, and row 4
    // is not looked at even if it is complete.
    for (int subId = 1; subId <= last; ++subId) {
        const auto sub = state.subList->find(subId);
        if (sub == state.subList->end()) return false;
        if (sub->second.complete && !sub->second.finish) return true;
    }
    return false;
}

int widgetDot(std::string_view window, std::string_view widget) {
    return redDots().idOf(window, widget);
}

}  // namespace

void acLimitCommonRd(int actId) {
    const std::optional<int> dot = dotOfLimitedDots(kCommonDots, actId);
    if (!dot) return;
    RedDotModel& dots = redDots();
    // Clearing comes before the state check, so an activity whose state is gone does not keep a
    // dot lit by an earlier run.
    dots.cleanRedDotId(*dot);
    const ActivityState* state = model<ActivityModel>().getLimitDataById(actId);
    if (!state) return;
    if (claimableInOrder(*state)) dots.retainRedDotId(*dot);
    dots.sendUpEvent();
}

void acLimitLoginRd(int actId) {
    const std::optional<int> dot = dotOfLimitedDots(kLoginDots, actId);
    if (!dot) return;
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(*dot);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(actId);
    if (!state) return;
    const std::int64_t days = extraAt(*state->extraData, 0);
    // With 3 as the first extra number, rows whose params is 1, 2 or 3 are reached, and one of
    // them not yet taken is enough. Rows with sub-id 0 or below are skipped.
    const bool waits = std::ranges::any_of(acts.getActConfigById(actId).rows(), [&](const auto& entry) {
        const auto& [subId, row] = entry;
        return subId > 0 && row.number("params") <= days && !ActivityModel::isGetReward(subId, *state->subList);
    });
    if (waits) dots.retainRedDotId(*dot);
    dots.sendUpEvent();
}

void acLimitTenRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kLimitedDotsStarRace);
    if (!state || acts.getActConfigById(kLimitedDotsStarRace).rows().empty()) return;
    const int dot = widgetDot("unit_limit_ten", "btnTab2");
    // setRedDot takes both outcomes, so no clearing is needed first. The cap keeps ranking places
    // out: a complete, unclaimed row 101 does not light the dot.
    redDots().setRedDot(dot, claimableInOrder(*state, kLastGoalRow));
    redDots().sendUpEvent();
}

void acLimitSeverOpenRd() {
    RedDotModel& dots = redDots();
    const int dot = widgetDot("unit_limit_openserver", "btnTab2");
    dots.cleanRedDotId(dot);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kLimitedDotsPowerRace);
    const ActConfView conf = acts.getActConfigById(kLimitedDotsPowerRace);
    if (!state || !conf.isRecord || !conf.eTime) return;
    // advanceSend is in hours and the times are in seconds: with 24 the race stops counting 86400
    // seconds before eTime. The comparison below is strict, so the final second itself still
    // counts.
    const std::int64_t playEnd = *conf.eTime - conf.general().number("advanceSend") * 3600;
    if (serverTime().getTime() > playEnd) return;
    const Amount fightPoint = model<RoleModel>().getDetailInfo().fightPoint;
    const bool waits = std::ranges::any_of(conf.rows(), [&](const auto& entry) {
        const auto& [subId, row] = entry;
        // Here a row counts as taken once the state holds its sub-id, whatever its flags say. The
        // upper bound leaves out the ranking places, whose params must not be compared with the
        // fight point.
        return subId >= 1 && subId <= kLastGoalRow && !state->subList->contains(subId) &&
               row.number("params") <= fightPoint;
    });
    if (waits) dots.retainRedDotId(dot);
    dots.sendUpEvent();
}

void acLimitCACRd(int actId) {
    // This check has to precede the clearing, or a call with an unrelated id would darken the
    // badge the two recharges share.
    if (actId != kDailyRecharge && actId != kDailyRechargeTwo) return;
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(RedDotIdCfg::CAC);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(actId);
    const ActConfView conf = acts.getActConfigById(actId);
    // Whether a reward was taken can only be judged against the sub list, so a state without one
    // leaves the badge dark.
    if (!state || state->extraData->empty() || conf.rows().empty() || !state->subList.has()) return;
    const std::vector<std::int64_t>& extra = *state->extraData;
    // The day picks the config row and stays at 7 once it passes that: day 9 still reads row 7.
    const int today = static_cast<int>(std::min<std::int64_t>(extraAt(extra, 0), kLimitedDotsCacDays));
    const ActivityConfRow* todays = conf.row(today);
    // With extra numbers 3, 2, 60, row 3 waits if its recharge is 60 or less and it is not taken.
    // The third number is compared with today's recharge, the second with the rewardType 2 rows
    // below.
    bool waits = todays && todays->number("recharge") <= extraAt(extra, 2) &&
                 !ActivityModel::isGetReward(today, *state->subList);
    // The scan runs only when today's row does not already wait.
    waits = waits || std::ranges::any_of(conf.rows(), [&](const auto& entry) {
                const auto& [subId, row] = entry;
                return row.number("rewardType") == 2 && row.number("extraData") <= extraAt(extra, 1) &&
                       !ActivityModel::isGetReward(subId, *state->subList);
            });
    if (waits) dots.retainRedDotId(RedDotIdCfg::CAC);
    dots.sendUpEvent();
}

void acLimitDCFLRd() {
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(RedDotIdCfg::DCFL);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kLimitedDotsSingleRecharge);
    const ActConfView conf = acts.getActConfigById(kLimitedDotsSingleRecharge);
    if (!state || !state->extraData.has() || !conf.isRecord || !conf.data || !state->subList.has()) return;
    // Times earned beyond the row's limit cannot be taken, so they are not counted.
    const bool waits = std::ranges::any_of(*state->subList, [&](const auto& entry) {
        // The walk goes over the states, not the config, so a row without a state cannot light the
        // badge.
        const auto& [subId, sub] = entry;
        const ActivityConfRow* row = conf.row(static_cast<int>(subId));
        // Earned 5 times with a limitTimes of 3 and 3 already taken, the row counts as 3 against 3
        // and does not wait. A row without limitTimes, or with no config, is not capped.
        std::int64_t earned = extraAt(*sub.extraData, 0);
        if (row && row->has("limitTimes")) earned = std::min(earned, row->number("limitTimes"));
        return earned > sub.joinTimes;
    });
    if (waits) dots.retainRedDotId(RedDotIdCfg::DCFL);
    dots.sendUpEvent();
}

void installLimitedDots() {
    RedDotRules& rules = redDotRules();
    // These ids must also stand in kCommonDots, and the three login ids in kLoginDots; for an
    // unlisted id the rule returns without lighting anything.
    rules.onLimit(20008, [] { acLimitCommonRd(20008); });
    rules.onLimit(20007, [] { acLimitCommonRd(20007); });
    rules.onLimit(20006, [] { acLimitCommonRd(20006); });
    rules.onLimit(20011, [] { acLimitCommonRd(20011); });
    rules.onLimit(20016, [] { acLimitCommonRd(20016); });
    rules.onLimit(20017, [] { acLimitCommonRd(20017); });
    rules.onLimit(20024, [] { acLimitCommonRd(20024); });
    rules.onLimit(20025, [] { acLimitCommonRd(20025); });
    rules.onLimit(20022, [] { acLimitCommonRd(20022); });
    rules.onLimit(20023, [] { acLimitCommonRd(20023); });
    rules.onLimit(20009, [] { acLimitLoginRd(20009); });
    rules.onLimit(20020, [] { acLimitLoginRd(20020); });
    rules.onLimit(20021, [] { acLimitLoginRd(20021); });
    rules.onLimit(kLimitedDotsStarRace, [] { acLimitTenRd(); });
    rules.onLimit(kLimitedDotsPowerRace, [] { acLimitSeverOpenRd(); });
    // One rule serves both recharges, so each passes its own id to choose the state and config
    // that are read.
    rules.onLimit(kDailyRecharge, [] { acLimitCACRd(kDailyRecharge); });
    rules.onLimit(kDailyRechargeTwo, [] { acLimitCACRd(kDailyRechargeTwo); });
    rules.onLimit(kLimitedDotsSingleRecharge, [] { acLimitDCFLRd(); });
}

}  // namespace cloudstep
