#include <algorithm>

#include "game/activities/activity/activity_model.h"
#include "game/activities/activity/activity_pages.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/welfare/daily_dots.h"
#include "game/activities/welfare/share_rules.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/game_flow.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/settlement.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {

namespace {

// The weekly gifts' tab is badged while one offered is not bought; looking at it clears the badge.
void weekGiftRd() {
    const ActivityState* state = model<ActivityModel>().getDailyDataById(kVipWelfareAct);
    if (!state) return;
    const bool waits = std::ranges::any_of(
        *state->subList, [](const auto& entry) { return entry.first > kWeeklyGiftFrom && !entry.second.finish; });
    if (!waits) return;
    redDots().setRedDot(redDots().idOf(unit_daily_welfare.name, "btn2"), true);
    redDots().sendUpEvent();
}

// A recharge's button is badged while a disciple waits to be chosen (its "_1" node, on the pack's and the showcases'
// tabs) or a day reward waits to be claimed ("_2", on the days' tab). Without the activity's state it stays dark.
// Whether the button changed.
bool flushRd(int actId, std::string_view button) {
    RedDotModel& dots = redDots();
    const int id = dots.idOf(sys_main.name, button);
    const bool was = dots.isLit(id);
    dots.cleanRedDotId(id);
    const ActivityState* state = model<ActivityModel>().getDailyDataById(actId);
    dots.createStartTable(subDotId(id, 1));
    dots.createStartTable(subDotId(id, 2));
    if (!state) return was;
    const bool choosing = flushStage(state) == 1;
    const auto days = flushDays(model<ActivityModel>().getActConfigById(actId), state);
    const bool claimable = std::ranges::any_of(days, [](const FlushDay& day) { return day.claimable && !day.claimed; });
    if (choosing) dots.retainRedDotId(subDotId(id, 1));
    if (claimable) dots.retainRedDotId(subDotId(id, 2));
    if (choosing || claimable) dots.retainRedDotId(id);
    return dots.isLit(id) != was;
}

void acFirstFlushRd() {
    if (flushRd(kFirstFlushAct, "btnShouChong")) redDots().sendUpEvent();
}

void acTwoFlushRd() {
    flushRd(kSecondFlushAct, "btnErCi");
    redDots().sendUpEvent();
}

// The cards' tab is badged while an active card's daily reward or purchase reward waits; a card with less than a
// day left is over. Besides the activity's state, only the clock changes that: a new day brings a running card's
// daily reward back, and a card's last day ends what it offers, so the badge is looked at again then.
void cardRewardRd() {
    const ActivityState* state = model<ActivityModel>().getDailyDataById(kCardAct);
    if (!state) return;
    RedDotModel& dots = redDots();
    const int dot = RedDotIdCfg::YKZK;
    const bool was = dots.isLit(dot);
    const std::int64_t now = serverTime().getTime();
    bool waits = false;
    for (const int card : {kWeekCard, kMonthCard}) {
        const auto sub = state->subList->find(card);
        if (sub == state->subList->end()) continue;
        const CardView view = cardView(&sub->second, model<RechargeModel>().getMonthCardRestDay(card), now);
        waits = waits || (view.active && (!view.takenToday || !view.rewardTaken));
    }
    dots.timerAt(nextCardsChange(now), "cardRewardRd", [] { cardRewardRd(); });
    dots.setRedDot(dot, waits);
    if (was != dots.isLit(dot)) dots.sendUpEvent();
}

}  // namespace

void cleanWeekGiftRd() {
    redDots().cleanRedDotId(redDots().idOf(unit_daily_welfare.name, "btn2"), true);
}

bool firstRechargeOffered() {
    return gameFlow().canRecharge() && model<ActivityModel>().isHaveShouChong();
}

bool secondRechargeOffered() {
    return gameFlow().canRecharge() && model<ActivityModel>().isOpenSecondFlush();
}

bool signInRunning() {
    return model<ActivityModel>().IsDailyOpenActivity(kNewSignInAct);
}

bool mysteryShopOpen() {
    return model<ActivityModel>().isOpenSmsd();
}

// Its buttons on the main screen.
constexpr MainButton kWelfareFeatureMainButtons[] = {
    {.key = "ShouChong", .window = "sys_daily_first_flush", .text = "首充", .rank = 60, .open = firstRechargeOffered},
    {.key = "ErCi", .window = "sys_daily_second_flush", .text = "再充", .rank = 200, .open = secondRechargeOffered},
    {.key = "QianDao", .window = "pop_newday_qiandao", .text = "签到", .rank = 210, .open = signInRunning},
    {.key = "ShenMiShop", .window = "sys_smsd", .text = "神秘商店", .rank = 290, .open = mysteryShopOpen},
};

void installWelfare() {
    for (const MainButton& button : kWelfareFeatureMainButtons) addMainButton(button);
    redDotRules().startUp.add({.name = "weekGiftRd", .rank = 110}, [] { weekGiftRd(); });
    redDotRules().startUp.add({.name = "firstFlushRd", .rank = 120}, [] {
        acFirstFlushRd();
        acTwoFlushRd();
    });
    addActivityPage(ActKind::Daily, kSignInAct);
    addActivityPage(ActKind::Daily, kLoginDaysAct);
    addActivityPage(ActKind::Daily, 10004);
    addActivityPage(ActKind::Daily, kVipGiftAct);
    addActivityPage(ActKind::Daily, kCardAct);
    addActivityPage(ActKind::Daily, kServerWelfareAct);
    addActivityPage(ActKind::Daily, kVipWelfareAct);
    addActivityPage(ActKind::Daily, kBanquetAct);
    addActivityPage(ActKind::Daily, 10014);
    addActivityPage(ActKind::Daily, kShareAct);
    // A demo battle of the first recharge ends straight back on its window, with nothing to settle.
    addSettlement(GAME_TYPED::FIRST_FLUSH, {.onPlaybackEnd = [] { ctrl<BattleCtrl>().closeCacheView(); }});
    // The main screen's buttons of the two recharges follow their purchase states.
    for (const int actId : {kFirstFlushAct, kSecondFlushAct}) {
        model<ActivityModel>().EVENT_ACT({ActKind::Daily, actId}).subscribe([](const ActivityState&) {
            model<OpenModel>().onSystemChange();
        });
    }
    installDailyDots();
    redDotRules().onDaily(kCardAct, [] { cardRewardRd(); });
    redDotRules().onDaily(kFirstFlushAct, [] { acFirstFlushRd(); });
    redDotRules().onDaily(kSecondFlushAct, [] { acTwoFlushRd(); });
}

}  // namespace cloudstep
