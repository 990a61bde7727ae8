// Single recharges: each recharge that reaches a row's amount lets that row be claimed once more, up to its times.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the rows of one recharge event and sends claims for them. refresh() joins the configured
// rows with their state, empties them once the event has ended, sorts them and hands them to
// _rows, which has fillRow() draw each cell. A claim changes nothing on the page by itself:
// claim() sends the request, and the page is drawn again when the activity model raises one of the
// events bound in initEventFunc().
constexpr int kLimitFirstKejinSingleRecharge = 20012;
constexpr int kLimitFirstKejinShownRewards = 4;

class UnitLimitFirstKejin : public View<int> {
    void initWidget() override {
        image("imgPerson1").loadTexture(iconMgr::getPaintingIconPath(301605));
        text("txtDesc").setString("上仙，活动期间，单笔充值达到指定额度即可领取稀有奖励。");
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao"), .interval = 6},
                     [this](TableViewCell& cell, const ActRowView& row, int) { fillRow(cell, row); });
    }

    void initEventFunc() override {
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kLimitFirstKejinSingleRecharge}),
                  model<ActivityModel>().EVENT_LIMIT_MAIN);
    }

    void redraw() override { refresh(); }

    void refresh() {
        ActRowSet set = joinActRows(kLimitFirstKejinSingleRecharge,
                                    [](const ActivityConfRow& row) { return needsNumber(row, "limitTimes"); });
        _ended = set.ended;
        widget("txtEnded").setVisible(_ended);
        // The rows go before the list is set, so an ended event shows its label over an empty
        // list.
        if (_ended) set.rows.clear();
        sortSingleRows(set.rows);
        _rows.set(std::move(set.rows), true);
        startCountdown();
    }

    // The count runs to the first midnight the page saw, whatever the event's end.
    void startCountdown() {
        // Kept across refreshes, so a page opened at 23:50 and refreshed at 00:10 still measures
        // against the midnight already past and gets -600 seconds, not a fresh day.
        if (!_midnight) _midnight = nextMidnight(serverTime().getTime());
        const auto tick = [this] {
            const std::int64_t left = *_midnight - serverTime().getTime();
            // Exactly 0 is still written, then the timer stops; a negative value leaves the label
            // as it stands.
            if (left >= 0) text("lblTime").setString(countdownText(left));
            if (left > 0) return;
            logw("时间到了");
            cancelTimer("countdown");
        };
        cancelTimer("countdown");
        tick();
        timerRepeats(1, "countdown", tick);
    }

    void fillRow(TableViewCell& cell, const ActRowView& row) {
        const std::int64_t limit = row.conf.number("limitTimes");
        // The three looks exclude one another, so a cell shows one of the claim button, the
        // recharge button and the used-up mark. The remaining count goes with the first two: a
        // limit of 3 with 1 joined reads 2.
        const SingleRowLook look = singleRowLook(row.extraAt(0), row.joinTimes, limit);
        cell.text("txtLv").setString(row.conf.text("desc"));
        cell.get<RewardRow>("rewards").setGoods(row.conf.rewardColumns(kLimitFirstKejinShownRewards));
        cell.widget("btn_get").setVisible(look == SingleRowLook::claimable);
        cell.widget("imageUsed").setVisible(look == SingleRowLook::usedUp);
        cell.widget("btnRecharge").setVisible(look == SingleRowLook::waiting);
        cell.widget("lblResidue").setVisible(look != SingleRowLook::usedUp);
        cell.text("lblResidue").setString(fmt::format("剩余次数:{}", limit - row.joinTimes));
        // Copied because the handler outlives this call, while row is only a reference.
        const int subId = row.subId;
        cell.onClick("btn_get", [this, subId] { claim(subId); });
        cell.onClick("btnRecharge", [] { viewMgr().showUI(sys_recharge); });
    }

    // A second press of the same row soon after is the same claim, and goes unsent.
    void claim(int subId) {
        // The lock holds back the last row claimed, not the page: pressing row 1 and then row 2
        // sends both, and row 1 goes out again after that, as _lastClaim is then 2.
        if (limitedEnded(kLimitFirstKejinSingleRecharge) || (subId == _lastClaim && _claimLock.held())) return;
        _lastClaim = subId;
        _claimLock.hold();
        ctrl<ActivityCtrl>().reqOperate({.actId = kLimitFirstKejinSingleRecharge, .subId = subId});
    }

    ListOf<ActRowView> _rows;
    std::optional<std::int64_t> _midnight;
    bool _ended = true;
    int _lastClaim = 0;
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_limit_first_kejin, UnitLimitFirstKejin, {.desc = "单笔充值"})

}  // namespace cloudstep
