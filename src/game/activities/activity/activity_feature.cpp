/*
 * Ties the activities into the game through installActivity: hub buttons, controller, listing
 * switches, red dots, event links and the two loads. The links find the model or controller when
 * they run, so nothing here keeps a pointer to either. Limit and configuration events end in
 * OpenModel's onSystemChange.
 */
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/activity/activity_pages.h"
#include "game/activities/activity/activity_reddots.h"
#include "game/base/enter_game.h"
#include "game/base/game_flow.h"
#include "game/base/guide.h"
#include "game/base/windows/activity_windows.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_model.h"
#include "runtime/device.h"
#include "ui/app_base.h"

namespace cloudstep {
namespace {

void installListing() {
    // The switches are stored as functions, so each listing asks the device, the review flag and
    // the recharge state anew. noRecharge is the reverse of canRecharge.
    ActivityListing& listing = model<ActivityModel>().listing;
    listing.isIos = [] { return device().isIos(); };
    listing.inReview = [] { return app().isIosVerifyFlag(); };
    listing.noRecharge = [] { return !gameFlow().canRecharge(); };
}

// The limited hub's button waits for a tab that some feature has built a page for.
bool hasLimitTabs() {
    // One match is enough. A limited activity that is running but has no page does not bring up
    // the button by itself.
    return std::ranges::any_of(model<ActivityModel>().getLimitActsBeside(),
                               [](int actId) { return hasActivityPage(ActKind::Limit, actId); });
}

}  // namespace

void installActivity() {
    addMainButton({.key = "RiCang", .window = "sys_daily_main", .text = "日常", .rank = 10});
    addMainButton({.key = "XianShi", .window = "sys_limit_main", .text = "限时", .rank = 20, .open = hasLimitTabs});
    registerCtrl<ActivityCtrl>("activity");
    installListing();
    installActivityRedDots();
    // The main screen's activity buttons follow the activities that begin and end.
    model<ActivityModel>().EVENT_LIMIT_MAIN.subscribe([] { model<OpenModel>().onSystemChange(); });
    model<ActivityModel>().EVENT_RED_ACTS_CONF.subscribe([](int) { model<OpenModel>().onSystemChange(); });
    service<GuideHosts>().jumpToDailyActivity = [](int actId) { ctrl<ActivityCtrl>().jumpDailyActivity(actId); };
    addLoad({.name = "activity", .rank = 210}, [] { ctrl<ActivityCtrl>().getAllInfo(); });
    addLoad({.name = "resourceRecover", .rank = 350}, [] { ctrl<ActivityCtrl>().getResourceRecoverData(); });
}

}  // namespace cloudstep
