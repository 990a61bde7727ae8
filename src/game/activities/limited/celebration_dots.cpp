/*
 * Lights the red dots of the two celebrations from the activity's state and configuration.
 * celebrationExtraRd makes the discount page nodes and settles which of them are lit;
 * celebrationRd then reruns the main button, the days and pages 1 to 3, and only reads the
 * discount nodes, so it shows none until the other has run. They share the LookedAtDots set, to
 * which clearCelebrationDiscountDot adds a page once it has been seen.
 */
#include "game/activities/limited/celebration_dots.h"

#include <algorithm>
#include <set>

#include "game/activities/activity/activity_const.h"
#include "game/activities/activity/activity_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr int kCelebrationDotsDays = 7;
constexpr int kDiscountPage = 4;

// The discount pages already looked at, or not to be had when the run began, by node.
struct LookedAtDots {
    // Keys are only ever added, so a page entered here no longer lights its day for as long as the
    // service lives.
    std::set<std::string, std::less<>> keys;
};

int pageRow(int day, int page) {
    // Day 3, page 4 is row 304. The same number is the configuration row and the sub-id of the
    // page's node.
    return day * 100 + page;
}

const ActivityState* celebrationState(const CelebrationDots& dots) {
    const ActivityState* state = model<ActivityModel>().getLimitDataById(dots.actId);
    // A state without any sub-state counts as no state, so the rules leave the dots as they are.
    return state && !state->subList->empty() ? state : nullptr;
}

int currentDay(const ActivityState& state) {
    const std::vector<std::int64_t>& extra = *state.extraData;
    // The first extra figure is the day: none or 0 gives day 1, and 9 gives day 7. Clamping comes
    // before the cast, so a huge figure cannot overflow the int.
    return static_cast<int>(std::clamp<std::int64_t>(extra.empty() ? 1 : extra[0], 1, kCelebrationDotsDays));
}

// Made when missing, below its day's button.
RedDot& pageNode(const CelebrationDots& dots, int day, int page) {
    RedDotModel& red = redDots();
    const RedDotId key = celebrationPageDot(dots, day, page);
    RedDot* made = red.getRedDotModel(key);
    if (!made) made = &red.createStartTable(key, red.idOf(dots.window, fmt::format("btn{}", page)));
    // The parent is set at each call, for a node found as well as for one just made, so that the
    // page hangs below its day and not below the page button shared by the days.
    made->parent = red.idOf(dots.window, fmt::format("btnSelect{}", day));
    return *made;
}

bool claimable(const ActivityState& state, int subId) {
    const auto sub = state.subList->find(subId);
    return sub != state.subList->end() && *sub->second.complete && !*sub->second.finish;
}

}  // namespace

RedDotId celebrationPageDot(const CelebrationDots& dots, int day, int page) {
    return subDotId(redDots().idOf(dots.window, fmt::format("btn{}", page)), pageRow(day, page));
}

void celebrationExtraRd(const CelebrationDots& dots) {
    const ActivityState* state = celebrationState(dots);
    if (!state) return;
    const ActConfView conf = model<ActivityModel>().getActConfigById(dots.actId);
    RedDotModel& red = redDots();
    for (int day = 1; day <= currentDay(*state); ++day) {
        red.cleanRedDotId(red.idOf(dots.window, fmt::format("btnSelect{}", day)));
        const ActivityConfRow* row = conf.row(pageRow(day, kDiscountPage));
        // A missing discount row ends the whole rule, not just this day; later days are not
        // touched.
        if (!row) return;
        pageNode(dots, day, kDiscountPage);
        const RedDotId key = celebrationPageDot(dots, day, kDiscountPage);
        // The page row's extraData names the sub-id of the purchase. The set of seen pages is not
        // asked here, so running this again could relight a page already looked at; hence the
        // single run at start.
        if (claimable(*state, static_cast<int>(row->number("extraData"))))
            red.retainRedDotId(key);
        else
            service<LookedAtDots>().keys.insert(key.key());
    }
}

void celebrationRd(const CelebrationDots& dots) {
    const ActivityState* state = celebrationState(dots);
    if (!state) return;
    const ActConfView conf = model<ActivityModel>().getActConfigById(dots.actId);
    RedDotModel& red = redDots();
    const int button = red.idOf("sys_main", dots.button);
    red.cleanRedDotId(button);
    if (dots.scoreBoxes) {
        const std::vector<std::int64_t>& extra = *state->extraData;
        // The score is the second extra figure, after the day; without it only boxes that need 0
        // or less can light the button.
        const std::int64_t score = extra.size() > 1 ? extra[1] : 0;
        for (const int box : ActivityConst::TreasureIds) {
            const ActivityConfRow* row = conf.row(box);
            const auto sub = state->subList->find(box);
            const bool taken = sub != state->subList->end() && *sub->second.finish;
            if (!row || taken || row->number("extraData") > score) continue;
            red.retainRedDotId(button);
            // One box is enough to light the button, so the rest are not looked at.
            break;
        }
    }
    for (int day = 1; day <= currentDay(*state); ++day) {
        const int dayButton = red.idOf(dots.window, fmt::format("btnSelect{}", day));
        red.cleanRedDotId(dayButton);
        const RedDotId discount = celebrationPageDot(dots, day, kDiscountPage);
        // Cleaning the day's button also took away the mark for its discount page, whose own node
        // is not rerun here, so the button is lit again unless the page has been seen.
        if (red.getRedDotModel(discount) && !service<LookedAtDots>().keys.contains(discount.key()))
            red.retainRedDotId(dayButton);
        for (int page = 1; page < kDiscountPage; ++page) {
            const ActivityConfRow* head = conf.row(pageRow(day, page));
            // A missing page row ends the days as well as the pages, so the event has to be sent
            // before leaving.
            if (!head) {
                red.sendUpEvent();
                return;
            }
            pageNode(dots, day, page);
            const RedDotId key = celebrationPageDot(dots, day, page);
            red.cleanRedDotId(key);
            // The page's rows follow one another from the first that its row names.
            for (int subId = static_cast<int>(head->number("extraData")); const ActivityConfRow* row = conf.row(subId);
                 ++subId) {
                const auto sub = state->subList->find(subId);
                const bool stated = sub != state->subList->end();
                // Page 1 looks only at rows of type 5 and lights for one that has a state and is
                // unfinished, complete or not. Pages 2 and 3 need a row that is complete and
                // unfinished.
                const bool lit =
                    page == 1 ? row->number("type") == 5 && stated && !*sub->second.finish : claimable(*state, subId);
                if (!lit) continue;
                red.retainRedDotId(key);
                break;
            }
        }
    }
    red.sendUpEvent();
}

bool clearCelebrationDiscountDot(const CelebrationDots& dots, int day) {
    const RedDotId key = celebrationPageDot(dots, day, kDiscountPage);
    RedDotModel& red = redDots();
    // A dot that is not lit changes nothing and is not recorded as seen. No event is sent up from
    // here; the result tells the caller whether the dot changed.
    if (!red.isLit(key)) return false;
    red.cleanRedDotId(key);
    service<LookedAtDots>().keys.insert(key.key());
    return true;
}

}  // namespace cloudstep
