/*
 * Lights the nurture tab's badge from the lotus pool and keeps it current without polling. Each
 * pool update runs one scan, which sets the badge and arms a timer for the earliest breeding still
 * to end; the timer runs the same scan again. Opening the tab sets a shared flag that makes later
 * scans return at once.
 */
#include "game/homeland/fairy/fairy_reddots.h"

#include <optional>

#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// Looks again when the next breeding ends.
constexpr std::string_view kBreedTimer = "yunyu";

struct NurtureSeen {
    bool seen = false;
};

bool homelandOpenFairyReddots() {
    return RedDotModel::openVisible("btnXuanJing", "sys_xuanjing");
}

int nurtureDot() {
    return redDots().idOf(sys_fairy_main.name, "imgBtn2");
}

void yunyuRd() {
    if (!homelandOpenFairyReddots() || service<NurtureSeen>().seen) return;
    const auto& pool = model<XuanJingModel>().getNelumboList();
    if (!pool) return;
    const std::int64_t now = serverTime().getTime();
    bool ripe = false;
    // With now at 1000 and ends of 0, 900, 1500 and 1200, the 0 is skipped, 900 counts as ripe and
    // the timer is set for 1200.
    std::optional<std::int64_t> next;
    for (const M_Nelumbo::Nelumbo& lotus : pool->nelumboList.orElse({})) {
        const std::int64_t ends = lotus.breedTime.orElse(0);
        if (ends <= 0) continue;
        if (ends <= now)
            ripe = true;
        else
            next = next ? std::min(*next, ends) : ends;
    }
    RedDotModel& dots = redDots();
    const bool was = dots.isLit(nurtureDot());
    dots.setRedDot(nurtureDot(), ripe);
    if (next) dots.timerAt(*next, kBreedTimer, [] { yunyuRd(); });
    // Sent only when the badge really changed, so repeated pool updates stay quiet.
    if (was != dots.isLit(nurtureDot())) dots.sendUpEvent();
}

}  // namespace

void clearYunyuRd() {
    // Set for good: a later pool update must not light the badge again.
    service<NurtureSeen>().seen = true;
    redDots().cancelTimer(kBreedTimer);
    redDots().cleanRedDotId(nurtureDot(), true);
}

void installFairyRedDots() {
    redDotRules().watch([] {
        model<XuanJingModel>().EVENT_YUNYU_UPDATA.subscribe([] { yunyuRd(); });
        // The pool is asked for once when play begins, so that a lotus that ripened while away is known.
        if (homelandOpenFairyReddots()) ctrl<XuanJingCtrl>().getNelumboData();
    });
}

}  // namespace cloudstep
