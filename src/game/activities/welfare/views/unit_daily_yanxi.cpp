// The banquet: a free meal at noon and one in the evening, each in its hours, and a missed one made up for yuanbao.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/windows/reward_windows.h"
#include "runtime/server_time.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kFeastPainting = 202705;

// A redraw works out both meals from the activity state and the server time and keeps them in
// _meals. That one value sets the texts, the button and its two labels, and later tells eat which
// way to go. A claim's reward comes back through its own event and opens the goods popup.
class UnitDailyYanxi : public View<> {
    void initWidget() override { image("imgPainting").loadTexture(iconMgr::getPaintingIconPath(kFeastPainting)); }

    void initEventFunc() override {
        ActivityModel& acts = model<ActivityModel>();
        refreshOn(acts.EVENT_ACT({ActKind::Daily, kBanquetAct}));
        addModelEvent(acts.EVENT_GET_REWARD, [](const ActivityClaim& claim) {
            // The event reports claims of other activities as well, so those are passed over.
            if (claim.request.actId != kBanquetAct) return;
            const ActivityConfRow* row = model<ActivityModel>().getActConfigById(kBanquetAct).row(1);
            // The goods come from the config's row 1, not from the claim; a missing row gives an
            // empty list and no popup.
            const GoodsAmounts rewards = row ? (*row)["rewards"].goods() : GoodsAmounts{};
            if (!rewards.empty()) viewMgr().showUI(pop_tips_goods, {rewards[0].goodsId, rewards[0].amount});
        });
        onClick("btnEat", [this] { eat(); });
    }

    void redraw() override {
        // Worked out before the widgets are set, since each of them reads _meals, as does eat on a
        // later press.
        _meals = banquetMeals(model<ActivityModel>().getDailyDataById(kBanquetAct), serverTime().getTime());
        text("txtNoon").setString(std::string(eatText(_meals.noon)));
        text("txtEvening").setString(std::string(eatText(_meals.evening)));
        widget("btnEat").setVisible(_meals.canEat());
        widget("imgEatNow").setVisible(_meals.inHours());
        widget("imgEatLate").setVisible(_meals.late());
    }

    void eat() {
        // A late meal opens the make-up popup and leaves the lock alone; otherwise the request is
        // sent at once, and the lock holds back repeated presses.
        if (_meals.late()) {
            viewMgr().showUI(pop_yanxi_buchi_tips, {.actId = kBanquetAct});
        } else if (_eatLock.take()) {
            ctrl<ActivityCtrl>().reqOperate({.actId = kBanquetAct});
        }
    }

    Meals _meals;
    PressLock _eatLock{*this, "eat", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_yanxi, UnitDailyYanxi, {.desc = "仙家宴席"})

}  // namespace cloudstep
