// The daily sign-in page: thirty days of rewards, today's claimed with one tap, those signed marked done.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kSignInPainting{350018};
constexpr size_t kSignInShownRewards = 2;

// A redraw first works out _view from the sign-in state and the server time, then sorts the days
// by it and fills the list. The cells read the same _view, so the order, the day count and the
// marks agree with one another. Signing sends a request, and the activity's event brings the next
// redraw.
class UnitDailyMeiriqd : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("figure").showGoods(kSignInPainting);
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlDay"), .interval = 6},
                     [this](TableViewCell& row, const ActivityConfRow& day, int) { fillRow(row, day); });
    }

    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kSignInAct})); }

    void redraw() override { refresh(); }

    void refresh() {
        // Must come before the sort and the list update, since both the sort key and fillRow read
        // _view.
        _view = signInView(model<ActivityModel>().getDailyDataById(kSignInAct), serverTime().getTime());
        std::vector<ActivityConfRow> rows = signInRows(model<ActivityModel>().getActConfigById(kSignInAct));
        // Finished days sink to the end, and the stable sort keeps the order inside both groups:
        // with days 1 and 2 signed out of four, the list runs 3, 4, 1, 2.
        std::ranges::stable_sort(rows, {}, [this](const ActivityConfRow& row) { return _view.finished(row.id); });
        text("txtDays").setString(fmt::format("{}", _view.shownCount()));
        _rows.set(std::move(rows), true);
    }

    void fillRow(TableViewCell& row, const ActivityConfRow& day) {
        row.text("txtDay").setString(fmt::format("第{}天", day.id));
        GoodsAmounts goods = signInRewards(day, _view.rewardSet);
        // Goods past the second are dropped from the cell's display only.
        if (goods.size() > kSignInShownRewards) goods.resize(kSignInShownRewards);
        row.get<RewardRow>("rewards").setGoods(goods);
        const bool done = _view.finished(day.id);
        // The button needs both conditions: the day must be the current one and signing must still
        // be open.
        const bool today = _view.signable && day.id == _view.day;
        row.widget("imgDone").setVisible(done);
        row.widget("btnSign").setVisible(today);
        // Stands in whenever neither the done mark nor the sign button is shown.
        row.widget("imgNotYet").setVisible(!done && !today);
        row.onClick("btnSign", [this] {
            // The request names no sub-id, so the day being signed is not sent.
            if (_signLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = kSignInAct});
        });
    }

    SignInView _view;
    ListOf<ActivityConfRow> _rows;
    PressLock _signLock{*this, "sign", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_meiriqd, UnitDailyMeiriqd, {.desc = "每日签到"})

}  // namespace cloudstep
