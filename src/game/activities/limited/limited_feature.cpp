#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_pages.h"
#include "game/activities/limited/big_packs.h"
#include "game/activities/limited/celebration_dots.h"
#include "game/activities/limited/discount_dots.h"
#include "game/activities/limited/god_road.h"
#include "game/activities/limited/god_road_new.h"
#include "game/activities/limited/limited_dots.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/limited/seven_day_new.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "runtime/device.h"
#include "ui/app_base.h"

namespace cloudstep {
namespace {

// The celebration's button: a first-look dot until the celebration is opened in a run, then lit while the seven
// days have something to take, or while the god road has.
struct CelebrationDot {
    enum class Look { unseen, shown, visited };
    Look look = Look::unseen;
    bool godRoad = false;  // The god road keeps the button lit.
};

int celebrationDot() {
    return redDots().idOf("sys_main", "btnCelebration");
}

// Whether today's tasks of the seven days hold one to take, or are all met with the next chest waiting.
bool sevenNewHasReward(const ActivityState& state) {
    const ActConfView conf = model<ActivityModel>().getActConfigById(kSevenDayNew);
    const std::vector<std::int64_t>& extra = *state.extraData;
    const ActivityConfRow* day = conf.row(static_cast<int>(extra.empty() ? 1 : extra[0]));
    const RoadMarks marks = RoadMarks::of(&state);
    bool allDone = true;
    if (day && day->has("extraData")) {
        const ActValue& listed = (*day)["extraData"];
        const ActValue::Numbers tasks = listed.isNumbers() ? listed.numbers() : ActValue::Numbers{listed.number()};
        for (const std::int64_t task : tasks) {
            const ActivityConfRow* row = conf.row(static_cast<int>(task));
            const int subId = static_cast<int>(task);
            if (row && row->number("type") == 4) {
                if (!marks.stated(subId)) return true;
                continue;
            }
            if (marks.claimable(subId)) return true;
            allDone = allDone && marks.complete(subId);
        }
    }
    const int nextChest = 1000 + static_cast<int>(extra.size() > 1 ? extra[1] : 0) + 1;
    return allDone && conf.row(nextChest) && !marks.stated(nextChest);
}

// A window run comes from the celebration being shown, or from the god road letting the button go.
void acLimitSevendayRd(bool windowRun) {
    CelebrationDot& dot = service<CelebrationDot>();
    const int id = celebrationDot();
    const bool was = redDots().isLit(id);
    const auto announce = [&] {
        if (redDots().isLit(id) != was) redDots().sendUpEvent();
    };
    if (dot.look != CelebrationDot::Look::shown && !dot.godRoad) redDots().cleanRedDotId(id);
    if (dot.look == CelebrationDot::Look::unseen) {
        dot.look = CelebrationDot::Look::shown;
        redDots().retainRedDotId(id);
        return announce();
    }
    if (dot.look == CelebrationDot::Look::shown) {
        if (!windowRun) return;
        if (!dot.godRoad) redDots().cleanRedDotId(id);
        dot.look = CelebrationDot::Look::visited;
    }
    const ActivityState* state = model<ActivityModel>().getLimitDataById(kSevenDayNew);
    if (state && !state->extraData->empty() && sevenNewHasReward(*state)) redDots().retainRedDotId(id);
    announce();
}

// The new-server celebration's god road button is lit while the god road has a reward to claim, and then lights
// the celebration's button too.
void acDailyGodRoadRd() {
    const bool lit =
        roadHasReward(roadTitles(roadRowsOfType(1)), roadBoxes(roadRowsOfType(2)), model<RoleModel>().getLv(),
                      RoadMarks::of(model<ActivityModel>().getDailyDataById(kNewGodRoad)));
    redDots().setRedDot(redDots().idOf("sys_main", "btnCelebration2"), lit);
    CelebrationDot& dot = service<CelebrationDot>();
    if (lit) {
        redDots().retainRedDotId(celebrationDot());
        dot.godRoad = true;
    } else if (dot.godRoad) {
        dot.godRoad = false;
        acLimitSevendayRd(true);
    }
    redDots().sendUpEvent();
}

// A pack's button waits for the pack to run before it shows its first-look dot.
void packDispatch(int actId) {
    if (!model<ActivityModel>().getLimitDataById(actId)) return;
    acLimitOneRechargeRd(actId);
    acLimitCumulativeRd(actId);
}

}  // namespace

bool godRoadRunning() {
    return model<ActivityModel>().getDailyDataById(kNewGodRoad) != nullptr;
}

// The discount is not offered to an iOS build under review.
bool discountOffered() {
    return !device().isIos() || !app().isIosVerifyFlag();
}

// Its buttons on the main screen, each there while its activity runs.
constexpr MainButton kLimitedFeatureMainButtons[] = {
    {.key = "QiTian", .window = "sys_sevenday", .text = "七天乐", .rank = 40, .open = limitedRunning<20003>},
    {.key = "QingDian",
     .window = "sys_month_celebration",
     .text = "半月庆典",
     .rank = 90,
     .open = limitedRunning<20004>},
    {.key = "XianShZheKou", .window = "sys_limit_discount", .text = "限时折扣", .rank = 100, .shown = discountOffered},
    {.key = "DiscipleLB",
     .window = "sys_disciple_bigpacks",
     .text = "道友礼包",
     .rank = 250,
     .open = bigPackOpen<20026>},
    {.key = "FuWenLB", .window = "sys_runes_bigpacks", .text = "符纹礼包", .rank = 260, .open = bigPackOpen<20030>},
    {.key = "DaoFaLB", .window = "sys_daofa_bigpacks", .text = "道法礼包", .rank = 270, .open = bigPackOpen<20029>},
    {.key = "EquipLB", .window = "sys_equip_bigpacks", .text = "装备礼包", .rank = 280, .open = bigPackOpen<20027>},
    {.key = "Celebration",
     .window = "sys_new_sever_celebration",
     .text = "新服庆典",
     .rank = 320,
     .open = limitedRunning<kSevenDayNew>},
    // The new god road's entrance in the "more" panel, while the celebration's own button is not open.
    {.key = "Celebration2",
     .window = "sys_new_sever_celebration",
     .text = "新服庆典",
     .strip = MainStrip::more,
     .rank = 140,
     .open = godRoadRunning,
     .shown = godRoadRunning,
     .shownUntil = "Celebration"},
};

void installLimited() {
    for (const MainButton& button : kLimitedFeatureMainButtons) addMainButton(button);
    redDotRules().startUp.add({.name = "sevenExtraRd", .rank = 70}, [] { sevenExtraRd(); });
    redDotRules().startUp.add({.name = "monthExtraRd", .rank = 80}, [] { monthExtraRd(); });
    installLimitedDots();
    installDiscountDots();
    RedDotRules& rules = redDotRules();
    // The seven days' button waits for the seven days themselves.
    rules.onLimit(kSevenDayNew, [] {
        if (model<ActivityModel>().getLimitDataById(kSevenDayNew)) acLimitSevendayRd(false);
    });
    rules.onDaily(kNewGodRoad, [] { acDailyGodRoadRd(); });
    rules.onDaily(kGodRoad, [] { acDailyGodRd(); });
    rules.onLimit(20029, [] { packDispatch(20029); });
    rules.onLimit(20030, [] { packDispatch(20030); });
    rules.onLimit(20026, [] { packDispatch(20026); });
    rules.onLimit(20027, [] { packDispatch(20027); });
    rules.onLimit(kSevenDayDots.actId, [] { sevenRd(); });
    rules.onLimit(kMonthDots.actId, [] { monthRd(); });
    rules.watch([] {
        model<RoleModel>().EVENT_LEVEL_CHANGED.subscribe([] {
            acDailyGodRoadRd();
            acDailyGodRd(true);
        });
    });
    addActivityPage(ActKind::Daily, kGodRoad);
    redDotRules().onSwitch(sys_daofa_bigpacks.name, [] { acLimitOneRechargeRd(20029, true); });
    redDotRules().onSwitch(sys_runes_bigpacks.name, [] { acLimitOneRechargeRd(20030, true); });
    redDotRules().onSwitch(sys_disciple_bigpacks.name, [] { acLimitCumulativeRd(20026, true); });
    redDotRules().onSwitch(sys_equip_bigpacks.name, [] { acLimitCumulativeRd(20027, true); });
    redDotRules().onSwitch(sys_new_sever_celebration.name, [] { acLimitSevendayRd(true); });
    for (const int actId : {20001, 20005, 20006, 20007, 20008, 20009, 20020, 20021, 20011, 20024, 20025, 20017, 20016,
                            20022, 20023, 20012, 20002, 20018})
        addActivityPage(ActKind::Limit, actId);
}

}  // namespace cloudstep
