/*
 * Decides whether the badge for the player's seed in a friend's god field is lit, working in two
 * passes. A call without a reply clears the badge and, if a seed is out, asks for the field; the
 * answer returns through EVENT_SEED_GODFAM and calls the same function with the reply. That second
 * pass either lights the badge or sets one timer for the ripening time. When the timer fires, the
 * first pass starts again, so the badge is lit from a reply and not from the timer itself.
 */
#include "game/homeland/farmland/farmland_reddots.h"

#include "game/base/windows/main_windows.h"
#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/farmland/farmland_model.h"
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/timer.h"

namespace cloudstep {
namespace {

constexpr std::string_view kTimerMark = "event";
constexpr double kAskDelay = 1;

// The one timer that waits for the god field to ripen, and the ask that follows a look.
struct GodFieldWatch : Timed<Owner> {
    TimerId ripening = 0;

    void forget(RedDot& dot) {
        // The id is zeroed as it is read, so a second call finds 0 and cancels nothing.
        if (ripening) cancelTimer(std::exchange(ripening, 0));
        dot.marks.erase(std::string(kTimerMark));
    }
};

}  // namespace

void xuanjingFarmlandRd(const M_Homeland::SeededGodFarm* reply) {
    RedDotModel& dots = redDots();
    const int dot = RedDotModel::openVisible("btnXuanJing", "sys_xuanjing")
                        ? dots.idOf(sys_xuanjing_farmland.name, "btnGoPlant")
                        : dots.idOf(sys_main.name, "btnLingTian2");
    const std::int64_t now = farmlandNow();
    // The badge starts out cleared, and of the paths below only the one for a ripe field sets it
    // again.
    dots.cleanRedDotId(dot);
    farmlandMainRd(false);
    GodFieldWatch& watch = service<GodFieldWatch>();
    RedDot& node = dots.node(dot);
    // The player's own seed, whichever homeland is shown.
    const std::optional<RoleId> seeded = model<FarmLandModel>().getSelfSeededGodFarm();
    if (reply) {
        if (!reply->godFarm.has() || !reply->godFarm->matureTime.has() || !seeded) return dots.sendUpEvent();
        // With a ripening time of 1000 and a clock at 940, 60 seconds remain and a timer is set;
        // at 1000 or later the badge is lit at once.
        const std::int64_t remaining = *reply->godFarm->matureTime - now;
        if (remaining <= 0) {
            dots.retainRedDotId(dot);
            farmlandMainRd(true);
            return dots.sendUpEvent();
        }
        // The earlier timer goes before a new one is set, so repeated replies leave a single timer
        // waiting.
        watch.forget(node);
        watch.ripening = watch.timerAt(*reply->godFarm->matureTime, [] {
            // This timer has fired, so its id is dropped before the next pass could try to cancel
            // it.
            service<GodFieldWatch>().ripening = 0;
            xuanjingFarmlandRd();
        });
        node.marks[std::string(kTimerMark)] = 1;
        return dots.sendUpEvent();
    }
    if (seeded) {
        // Plantings come in bursts: they ask once.
        watch.timerAfter(kAskDelay, "ask", [friendId = *seeded] { ctrl<FarmLandCtr>().reqFriendGodFarm(friendId); });
    } else {
        // With no seed out there is nothing to wait for, so a timer left from an earlier seed is
        // cancelled and its mark removed.
        watch.forget(node);
    }
    dots.sendUpEvent();
}

void installFarmLandRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "xuanjingFarmlandRd", .rank = 410}, [] { xuanjingFarmlandRd(); });
    rules.watch([] {
        FarmLandModel& farmland = model<FarmLandModel>();
        farmland.EVENT_PLANT_SUCCESS.subscribe([] { xuanjingFarmlandRd(); });
        farmland.EVENT_LAND_OPEN.subscribe([] { xuanjingFarmlandRd(); });
        // The player's own homeland read again, as when a visit ends.
        model<XuanJingModel>().EVENT_HOMELAND_LOADED.subscribe([](HomelandKind) { xuanjingFarmlandRd(); });
        farmland.EVENT_SEED_GODFAM.subscribe(
            [](const M_Homeland::SeededGodFarm& reply) { xuanjingFarmlandRd(&reply); });
    });
}

}  // namespace cloudstep
