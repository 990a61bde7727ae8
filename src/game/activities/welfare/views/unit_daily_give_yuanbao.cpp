// The cumulative login: yuanbao and VIP experience for the days logged in, each milestone claimed once.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows three fixed rules and a list of login milestones with their rewards and progress. refresh
// copies the activity's sub states and day count into members and then sets the rows, so the order
// of the list and the look of each row rest on the same data. A claim just sends a request, and
// its result shows when refresh runs again.
constexpr GoodsId kYuanbaoPainting{350017};

class UnitDailyGiveYuanbao : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("figure").showGoods(kYuanbaoPainting);
        // The number stands before 万, ten thousand, so 10 reads as 100,000 yuanbao. It is fixed
        // text: a change to the configured rewards does not reach it, nor the VIP level in the
        // third rule.
        child<HTMLLabel>("txtRule1")
            .setString(fillText("<font color=#423730 >1.累计可领取</font><font color=#f90000>$1万元宝</font>"
                                "<font color=#423730 >奖励</font>",
                                10));
        child<HTMLLabel>("txtRule2")
            .setString("<font color=#423730 >2.奖励元宝同时赠送</font><font color=#f90000>vip经验</font>");
        child<HTMLLabel>("txtRule3")
            .setString(fillText("<font color=#423730 >3.不花钱可升级到</font><font color=#f90000>vip$1</font>", 6));
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlLogin"), .interval = 6},
                     [this](TableViewCell& row, const ActivityConfRow& conf, int) { fillRow(row, conf); });
    }

    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kLoginDaysAct})); }

    void redraw() override { refresh(); }

    void refresh() {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kLoginDaysAct);
        // Both members must be set before the rows, since fillRow reads them. Without a state
        // there are no sub states and the day count is 0.
        _subs = state ? *state->subList : SubStates{};
        _days = state && !state->extraData.empty() ? state->extraData[0] : 0;
        _rows.set(loginRows(model<ActivityModel>().getActConfigById(kLoginDaysAct), _subs, _days), true);
    }

    void fillRow(TableViewCell& row, const ActivityConfRow& conf) {
        row.text("txtDesc").setString(conf.text("desc"));
        row.get<RewardRow>("rewards").setGoods(conf.rewardColumns(6));
        // Key 1 can be claimed, 2 is not reached yet and 3 is done. After 3 days, a milestone of 7
        // shows 3/7; the progress is hidden once the key is 3.
        const int key = loginRowKey(conf, _subs, _days);
        row.text("txtProgress").setString(fillText("进度:$1/$2", _days, conf.number("params")));
        row.widget("txtProgress").setVisible(key != 3);
        row.widget("imgDone").setVisible(key == 3);
        row.widget("btn_get").setVisible(key == 1);
        row.widget("imgNotYet").setVisible(key == 2);
        // Copied because the handler runs later, when the reference to conf may no longer hold.
        const int subId = conf.id;
        row.onClick("btn_get", [this, subId] {
            if (_claimLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = kLoginDaysAct, .subId = subId});
        });
    }

    SubStates _subs;
    std::int64_t _days = 0;
    ListOf<ActivityConfRow> _rows;
    // One lock for all rows, so a quick tap on a second milestone is dropped while the first still
    // holds it.
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_give_yuanbao, UnitDailyGiveYuanbao, {.desc = "累计登录"})

}  // namespace cloudstep
