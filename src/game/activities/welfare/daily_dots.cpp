/*
 * Works out which of the daily gift tabs should carry a badge. installDailyDots() ties each rule
 * to the changes of its activity, and the level gifts also to the role's level. A rule darkens its
 * badge, reads the activity's state and configuration, and lights the badge again if something can
 * be taken. The shop rule also needs memory: MysteriousMarks, shared with
 * cleanDailyMysteriousRd(), keeps what has been shown and visited between runs.
 */
#include "game/activities/welfare/daily_dots.h"

#include <algorithm>

#include "game/activities/activity/activity_model.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/base/shop/shop_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kLevelGiftAct = 10004;
// The meals open at noon and at six in the evening; a badge can only change then (or with the activity's state).
constexpr std::array kMealHours{12, 18};

struct MysteriousShop {
    int actId;
    int dot;
};
// Pairs each shop's activity with its badge; the rule, the lookup and the installation all run
// over this table.
constexpr std::array<MysteriousShop, 3> kDailyDotsShops{
    {{20031, RedDotIdCfg::SMSD_YB}, {20032, RedDotIdCfg::SMSD_TB}, {20033, RedDotIdCfg::SMSD_XS}}};

// A shop's first-look state (absent, shown, looked at) and how many goods were unlocked at its last run.
struct MysteriousMarks {
    // A shop moves from unseen to shown when its first-look dot lights, and to visited when its
    // tab is opened. No step leads back, so the first look happens once for as long as the marks
    // live.
    enum class Look { unseen, shown, visited };
    std::map<int, Look> looks;
    std::map<int, std::size_t> subCount;
};

const MysteriousShop* shopOf(int actId) {
    const auto found = std::ranges::find(kDailyDotsShops, actId, &MysteriousShop::actId);
    return found == kDailyDotsShops.end() ? nullptr : &*found;
}

// The next hour at which a meal opens, today or tomorrow.
std::int64_t nextMeal() {
    const Time& clock = serverTime();
    const std::int64_t now = clock.getTime();
    // The hours must be in ascending order, as the first one still ahead wins. At 13:00 that is
    // 18:00. The comparison is strict, so a run at exactly noon moves on to 18:00 instead of
    // setting the timer for the present moment.
    for (const int hour : kMealHours) {
        if (const std::int64_t at = clock.getDayTime(hour); at > now) return at;
    }
    // Past the last meal, hour 24 + 12 = 36 of today is noon tomorrow.
    return clock.getDayTime(24 + kMealHours[0]);
}

}  // namespace

void acLvRewardRd() {
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(RedDotIdCfg::LVREWARD);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getDailyDataById(kLevelGiftAct);
    if (!state || !state->subList.has()) return;
    const std::int64_t level = model<RoleModel>().getLv();
    const ActConfView conf = acts.getActConfigById(kLevelGiftAct);
    // A gift missing from subList counts as not finished. At level 30 an unfinished row asking for
    // 30 lights the badge and one asking for 40 doesn't. Rows with an id of 0 or less are passed
    // over.
    const bool waits = std::ranges::any_of(conf.rows(), [&](const auto& entry) {
        const auto& [subId, row] = entry;
        const auto sub = state->subList->find(subId);
        const bool finished = sub != state->subList->end() && sub->second.finish;
        return subId > 0 && row.number("params") <= level && !finished;
    });
    if (waits) dots.retainRedDotId(RedDotIdCfg::LVREWARD);
    dots.sendUpEvent();
}

void acYanxiRewardRd() {
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(RedDotIdCfg::YX);
    // Set before the state is looked at, so the chain of timers goes on even when no state has
    // come or no meal can be eaten.
    dots.timerAt(nextMeal(), "acYanxiRewardRd", [] { acYanxiRewardRd(); });
    const ActivityState* state = model<ActivityModel>().getDailyDataById(kBanquetAct);
    if (state && !state->extraData->empty() && banquetMeals(state, serverTime().getTime()).canEat()) {
        dots.retainRedDotId(RedDotIdCfg::YX);
    }
    dots.sendUpEvent();
}

void acSignRd() {
    RedDotModel& dots = redDots();
    dots.cleanRedDotId(RedDotIdCfg::LJDLJL);
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getDailyDataById(kLoginDaysAct);
    if (!state) return;
    // The first extra value is the number of login days, and an empty list counts as 0. With 3
    // days, an unclaimed row asking for 3 lights the badge and one asking for 4 doesn't.
    const std::int64_t days = state->extraData->empty() ? 0 : state->extraData[0];
    const ActConfView conf = acts.getActConfigById(kLoginDaysAct);
    const bool waits = std::ranges::any_of(conf.rows(), [&](const auto& entry) {
        const auto& [subId, row] = entry;
        return subId > 0 && !ActivityModel::isGetReward(subId, *state->subList) && days >= row.number("params");
    });
    if (waits) dots.retainRedDotId(RedDotIdCfg::LJDLJL);
    dots.sendUpEvent();
}

void acDailyMysteriousRd() {
    RedDotModel& dots = redDots();
    MysteriousMarks& marks = service<MysteriousMarks>();
    std::map<int, bool> was;
    for (const MysteriousShop& shop : kDailyDotsShops) {
        // Remembered before anything is cleaned, so that a dot which goes dark and is lit again in
        // this run doesn't raise an event.
        was[shop.dot] = dots.isLit(shop.dot);
        // A first-look dot stays until its tab is opened; the others go dark and must earn their
        // light again below. A shop met for the first time enters the map as unseen.
        if (marks.looks[shop.actId] != MysteriousMarks::Look::shown) dots.cleanRedDotId(shop.dot);
    }
    const ActivityModel& acts = model<ActivityModel>();
    for (const MysteriousShop& shop : kDailyDotsShops) {
        const ActivityState* state = acts.getDailyDataById(shop.actId);
        if (!state) continue;
        const ActConfView conf = acts.getActConfigById(shop.actId);
        std::size_t unlocked = 0;
        for (const auto& [subId, sub] : *state->subList) {
            // Counted ahead of the first-look check, so the total covers all goods even after one
            // of them has lit the dot.
            if (sub.complete) ++unlocked;
            if (marks.looks[shop.actId] != MysteriousMarks::Look::unseen) continue;
            const ActivityConfRow* row = conf.row(static_cast<int>(subId));
            const ActShopRow* sold =
                row ? config<ActShopRow>().find(static_cast<int>(row->number("extraData"))) : nullptr;
            // The second extra value is the amount bought, 0 if it is missing. With a limit of 2,
            // having bought 1 lights the dot and having bought 2 doesn't; goods without a limit
            // count as limit 0 and don't light it.
            const std::int64_t bought = sub.extraData->size() >= 2 ? sub.extraData[1] : 0;
            if (sold && bought < sold->selfTimes.value_or(0)) {
                marks.looks[shop.actId] = MysteriousMarks::Look::shown;
                dots.retainRedDotId(shop.dot);
            }
        }
        // The first run has nothing to compare with and just records the count. Later, going from
        // 3 unlocked to 4 lights the dot.
        const auto seen = marks.subCount.find(shop.actId);
        if (seen != marks.subCount.end() && seen->second != unlocked) dots.retainRedDotId(shop.dot);
        marks.subCount[shop.actId] = unlocked;
    }
    if (std::ranges::any_of(kDailyDotsShops,
                            [&](const MysteriousShop& shop) { return dots.isLit(shop.dot) != was[shop.dot]; })) {
        dots.sendUpEvent();
    }
}

void cleanDailyMysteriousRd(int actId) {
    const MysteriousShop* shop = shopOf(actId);
    if (!shop) return;
    RedDotModel& dots = redDots();
    const bool was = dots.isLit(shop->dot);
    dots.cleanRedDotId(shop->dot);
    MysteriousMarks::Look& look = service<MysteriousMarks>().looks[actId];
    // Only a shown dot becomes visited; opening a shop that is still unseen doesn't use up its
    // first look.
    if (look == MysteriousMarks::Look::shown) {
        look = MysteriousMarks::Look::visited;
        acDailyMysteriousRd();
    }
    // The run above starts with the dot already dark, so it sees no change from the cleaning; the
    // event for that has to be sent here.
    if (dots.isLit(shop->dot) != was) dots.sendUpEvent();
}

int mysteriousShopDot(int actId) {
    const MysteriousShop* shop = shopOf(actId);
    return shop ? shop->dot : 0;
}

void installDailyDots() {
    RedDotRules& rules = redDotRules();
    rules.onDaily(kLevelGiftAct, [] { acLvRewardRd(); });
    rules.onDaily(kBanquetAct, [] { acYanxiRewardRd(); });
    rules.onDaily(kLoginDaysAct, [] { acSignRd(); });
    for (const MysteriousShop& shop : kDailyDotsShops) rules.onDaily(shop.actId, [] { acDailyMysteriousRd(); });
    // A level gain can open a gift without any change in the activity, so the level is watched
    // separately.
    rules.watch([] { model<RoleModel>().EVENT_LEVEL_CHANGED.subscribe([] { acLvRewardRd(); }); });
}

}  // namespace cloudstep
