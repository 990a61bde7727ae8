/*
 * Works out whether the activity's button on the main screen stays lit. Activity changes and the
 * window's opening rule lead into the same refresh, told apart by whether an id is passed. It
 * settles the first-look state, then scans the sub rows for one reason to light the button, and
 * sends the upward event only if the lit state changed.
 */
#include "game/activities/nwjs/nwjs_dots.h"

#include "game/activities/activity/activity_model.h"
#include "game/activities/nwjs/nwjs_rules.h"
#include "game/activities/nwjs/nwjs_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kFirstCardRow = 100;  // Card reward i is row 100 + i; tasks lie below.
constexpr int kTaskPlaces = 4;

struct NwjsDots {
    FirstLook look = FirstLook::unseen;
};

bool taskWaitsNwjsDots(const ActivitySubState& task) {
    // Missing progress doesn't count as short of the target, so complete then decides alone.
    const bool under = task.progress.has() && task.progress->num < task.progress->targetNum;
    return !under && !task.extraData.has() && !task.finish && task.complete;
}

}  // namespace

void acLimitNWJSRd(std::optional<int> actId) {
    RedDotModel& dots = redDots();
    const int button = dots.idOf("sys_main", "btnNvWa");
    const bool was = dots.isLit(button);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kNvwa);
    // Until the card turn runs there is nothing new to show.
    if (actId && !state) return;
    if (!dots.firstLook(button, service<NwjsDots>().look, !actId) || !state) {
        if (dots.isLit(button) != was) dots.sendUpEvent();
        return;
    }
    const ActConfView conf = acts.getActConfigById(kNvwa);
    const std::int64_t turned = state->extraData->empty() ? 0 : state->extraData[0];
    for (const auto& [subId, sub] : *state->subList) {
        if (subId >= kFirstCardRow) continue;
        // Rows 5 to 8 stand for the same places as 1 to 4: row 6 gives place 2 and card row 102.
        const int place = static_cast<int>(subId > kTaskPlaces ? subId - kTaskPlaces : subId);
        const int card = kFirstCardRow + place;
        const ActivityConfRow* cardRow = conf.row(card);
        // A card reward is taken once its row appears in subList, so only an absent row can wait.
        const bool cardWaits = !state->subList->contains(card) && cardRow && cardRow->number("params") <= turned;
        if (taskWaitsNwjsDots(sub) || cardWaits) {
            // One reason is enough; leaving the loop retains the button once, not once per waiting
            // row.
            dots.retainRedDotId(button);
            break;
        }
    }
    if (dots.isLit(button) != was) dots.sendUpEvent();
}

void installNwjsDots() {
    redDotRules().onLimit(kNvwa, [] { acLimitNWJSRd(kNvwa); });
    redDotRules().onSwitch(sys_limit_nwjs.name, [] { acLimitNWJSRd(); });
}

}  // namespace cloudstep
