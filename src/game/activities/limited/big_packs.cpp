/*
 * Works out how each tier of a big pack stands and keeps the red dot of the pack's main-screen
 * button. The tier, countdown and picture functions depend on their arguments alone. bigPackRd
 * holds the state, in the BigPackDots service: how far the first look has gone, and the tiers its
 * last run found to claim, which subMap hands out. The two acLimit rules only filter by kind
 * before calling it.
 */
#include "game/activities/limited/big_packs.h"

#include <map>

#include "game/stores/reddot/reddot_model.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

struct BigPackDots {
    enum class Look { unseen, shown, visited };
    // An id not met before gets the enum's zero value, so unseen has to stay first in Look.
    std::map<int, Look> looks;
    std::map<int, BigPackTiers> tiers;
};

}  // namespace

BigPackTier bigPackTier(BigPackKind kind, bool complete, bool finish, std::int64_t total, std::int64_t amount,
                        bool ended) {
    // Earned is tested before ended, so a tier earned in time stays claimable after the event. A
    // cumulative tier of 500 with 300 recharged is belowAmount, and expired once the event has
    // ended.
    const bool earned = kind == BigPackKind::single ? complete : total >= amount;
    if (earned) return finish ? BigPackTier::claimed : BigPackTier::claimable;
    if (ended) return BigPackTier::expired;
    return kind == BigPackKind::single ? BigPackTier::onSale : BigPackTier::belowAmount;
}

std::string bigPackCountdown(std::optional<std::int64_t> eTime, std::int64_t now) {
    if (!eTime) return "活动截止时间: 活动已结束";
    const std::int64_t left = *eTime - now;
    if (left <= 0) return "活动截止时间:活动已结束";
    // Exactly one day left already takes the form with days; one second less shows hours only.
    return countdownText(left, left >= kSecondsPerDay ? "活动截止时间: %D天 %H:%M:%S" : "活动截止时间: %H:%M:%S");
}

std::string bigPackQualityGround(int quality) {
    // Quality 5 gives dalibao_0013.png, and any value but 5 and 6 falls back to dalibao_0029.png.
    const int picture = quality == 5 ? 13 : quality == 6 ? 14 : 29;
    return fmt::format("res/csbimages/activitynew/dlb/dalibao_{:04}.png", picture);
}

const BigPack* bigPackOf(int actId) {
    for (const BigPack& pack : kBigPacks) {
        if (pack.actId == actId) return &pack;
    }
    return nullptr;
}

const BigPackTiers& subMap(int actId) {
    // An id without an entry gets one with no tier set. bigPackRd rewrites the array in place, so
    // a reference kept by a caller shows later runs too.
    return service<BigPackDots>().tiers[actId];
}

void bigPackRd(int actId, bool windowRun) {
    const BigPack* pack = bigPackOf(actId);
    if (!pack) return;
    RedDotModel& dots = redDots();
    const int id = dots.idOf("sys_main", pack->button);
    BigPackDots& state = service<BigPackDots>();
    BigPackDots::Look& look = state.looks[actId];
    const bool was = dots.isLit(id);
    // While the look is shown the dot is left alone, so the mark as new outlives reruns that are
    // not window runs.
    if (look != BigPackDots::Look::shown) dots.cleanRedDotId(id);
    // The first run only moves the look to shown, even when it is a window run; a later window run
    // makes it visited.
    if (look == BigPackDots::Look::unseen) {
        look = BigPackDots::Look::shown;
        dots.retainRedDotId(id);
    } else if (look == BigPackDots::Look::shown && windowRun) {
        dots.cleanRedDotId(id);
        look = BigPackDots::Look::visited;
    }
    const ActivityState* held = model<ActivityModel>().getLimitDataById(actId);
    if (!held) return;
    BigPackTiers& tiers = state.tiers[actId];
    tiers = {};
    const ActConfView conf = model<ActivityModel>().getActConfigById(actId);
    const std::vector<std::int64_t>& extra = *held->extraData;
    const std::int64_t total = extra.empty() ? 0 : extra[0];
    for (int tier = 1; tier <= kBigPackTiers; ++tier) {
        const ActivityConfRow* row = conf.row(tier);
        if (!row) continue;
        const auto sub = held->subList->find(row->id);
        const bool stated = sub != held->subList->end();
        const bool finish = stated && *sub->second.finish;
        // A single tier needs a state from the server, while a cumulative one without a state
        // counts as unclaimed and is judged by its amount alone.
        const bool lit = pack->kind == BigPackKind::single ? stated && *sub->second.complete && !finish
                                                           : row->number("params") <= total && !finish;
        if (!lit) continue;
        tiers[static_cast<std::size_t>(tier)] = true;
        dots.retainRedDotId(id);
    }
    if (dots.isLit(id) != was) dots.sendUpEvent();
}

void acLimitOneRechargeRd(int actId, bool windowRun) {
    const BigPack* pack = bigPackOf(actId);
    if (pack && pack->kind == BigPackKind::single) bigPackRd(actId, windowRun);
}

void acLimitCumulativeRd(int actId, bool windowRun) {
    const BigPack* pack = bigPackOf(actId);
    if (pack && pack->kind == BigPackKind::cumulative) bigPackRd(actId, windowRun);
}

}  // namespace cloudstep
