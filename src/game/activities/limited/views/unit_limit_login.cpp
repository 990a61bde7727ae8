// Login days: a reward for each number of days logged in while the event runs, each claimed once.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws three login-day pages from one base, each given its own LoginPage. refresh() first settles
// whether the rows offer a choice of disciples, since check(), fillRow() and claimDay() all read
// that flag, then joins, filters and sorts the rows and restarts the countdown. A claim goes
// straight to the server, or in choice mode opens a window that is handed the row. When the
// countdown reaches a real end it calls refresh() again.
constexpr int kLoginShownRewards = 6;
constexpr int kLimitLoginChoices = 3;

// What sets the three login-day pages apart.
struct LoginPage {
    int actId;
    GoodsId painting;
    std::optional<int> daysAhead;  // Rows listed beyond the days reached; every row when none.
};

constexpr LoginPage kLogin{20009, GoodsId(350025), std::nullopt};
constexpr LoginPage kLoginTwo{20020, GoodsId(340006), 3};
constexpr LoginPage kLoginThree{20021, GoodsId(360001), std::nullopt};

class UnitLimitLogInBase : public View<int> {
public:
    explicit UnitLimitLogInBase(const LoginPage& page) : _page(page) {}

private:
    void initWidget() override {
        child<DiscipleFigure>("imgPerson").showGoods(_page.painting);
        text("txtDesc").setString("活动期间登录游戏满指定天数，可领取丰厚奖励。");
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao2"), .interval = 12},
                     [this](TableViewCell& cell, const ActRowView& row, int) { fillRow(cell, row); });
    }

    // The end of the event comes as the change of the limited list, not of this activity.
    void initEventFunc() override {
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _page.actId}),
                  model<ActivityModel>().EVENT_LIMIT_MAIN);
    }

    void redraw() override { refresh(); }

    // Returns the fault as text, and an empty string for a row that passes. A choice row needs
    // exactly three goods under disciples; a plain row needs at least one reward.
    std::string check(const ActivityConfRow& row) const {
        if (std::string fault = needsNumber(row, "params"); !fault.empty()) return fault;
        if (_choice) {
            if (std::ssize(row["disciples"].goods()) != kLimitLoginChoices)
                return "its disciples are not three choices";
        } else if (row.rewardColumns(kLoginShownRewards).empty()) {
            return "it gives nothing";
        }
        return {};
    }

    void refresh() {
        // One general key decides the mode for the whole page, and it must be read before the
        // join, which runs check().
        _choice = model<ActivityModel>().getActConfigById(_page.actId).general().has("params");
        ActRowSet set = joinActRows(_page.actId, [this](const ActivityConfRow& row) { return check(row); });
        // Stored before the rows are filtered and set, because the filter below and fillRow() both
        // compare against it.
        _days = set.extra(0);
        _ended = set.ended;
        widget("txtEnded").setVisible(_ended);
        std::vector<ActRowView> rows;
        if (!_ended) {
            for (ActRowView& row : set.rows) {
                // With daysAhead 3 and 4 days reached, rows needing up to 7 days are listed and
                // the row for 8 is held back.
                if (!_page.daysAhead || row.conf.number("params") <= _days + *_page.daysAhead)
                    rows.push_back(std::move(row));
            }
        }
        sortClaimedLast(rows);
        _rows.set(std::move(rows), true);
        startCountdown(set.conf.eTime);
    }

    void startCountdown(std::optional<std::int64_t> end) {
        // Without an end the count runs to the next local midnight, fixed until the next refresh.
        const std::int64_t target = end.value_or(nextMidnight(serverTime().getTime()));
        // Only a configured end leads to a refresh. When the midnight fallback runs out, the label
        // turns to its ended text and the rows stay.
        const bool ends = end.has_value();
        const auto tick = [this, target, ends] {
            const std::int64_t left = target - serverTime().getTime();
            text("txtEndTime").setString(left > 0 && !_ended ? countdownText(left) : "已结束");
            if (left > 0 && !_ended) return;
            // The refresh that follows is put off by a timer to keep it out of this call, since
            // refresh() starts the countdown anew and so runs a tick of its own.
            cancelTimer("countdown");
            // The event has just run out: its rows go, whether or not the server says so.
            if (ends && !_ended) timerAfter(0, [this] { refresh(); });
        };
        tick();
        timerRepeats(0, "countdown", tick);
    }

    void fillRow(TableViewCell& cell, const ActRowView& row) {
        cell.text("txtName").setString(row.conf.text("desc"));
        // The choice rows show their three candidates here; the other rows show up to six rewards.
        cell.get<RewardRow>("rewards").setGoods(rowGoods(row.conf, _choice ? kLimitLoginChoices : kLoginShownRewards));
        const std::int64_t need = row.conf.number("params");
        cell.widget("imageAlready").setVisible(row.claimed);
        cell.widget("txtComeToNeed").setVisible(!row.claimed);
        // The count isn't held to its target: 9 days against a need of 7 reads 9/7.
        cell.text("txtComeToNeed").setString(fmt::format("{}/{}", _days, need));
        Button& claim = cell.get<Button>("btn_get");
        claim.setVisible(!row.claimed);
        // Grey only hints: the server decides a claim of a day not yet reached.
        claim.setGray(_days < need);
        const int subId = row.subId;
        cell.onClick("btn_get", [this, subId] { claimDay(subId); });
    }

    void claimDay(int subId) {
        // The end is tested first, so a press on an ended event doesn't take the lock. The lock
        // covers the whole page: while it is taken, a press on another row is dropped too.
        if (limitedEnded(_page.actId) || !_claimLock.take()) return;
        if (!_choice) return ctrl<ActivityCtrl>().reqOperate({.actId = _page.actId, .subId = subId});
        // The row is looked up again by its id at the press, so if the configuration no longer has
        // it, no window opens.
        const ActConfView conf = model<ActivityModel>().getActConfigById(_page.actId);
        if (const ActivityConfRow* row = conf.row(subId))
            viewMgr().showUI(pop_login_choice, {.data = *row, .actId = _page.actId});
    }

    LoginPage _page;
    std::int64_t _days = 0;
    bool _choice = false;
    bool _ended = true;
    ListOf<ActRowView> _rows;
    PressLock _claimLock{*this, "claim", 0.5};
};

// This type and the two below differ only in the LoginPage constant they hand to the base.
struct UnitLimitLogIn : UnitLimitLogInBase {
    UnitLimitLogIn() : UnitLimitLogInBase(kLogin) {}
};
struct UnitLimitLogInTwo : UnitLimitLogInBase {
    UnitLimitLogInTwo() : UnitLimitLogInBase(kLoginTwo) {}
};
struct UnitLimitLogInThree : UnitLimitLogInBase {
    UnitLimitLogInThree() : UnitLimitLogInBase(kLoginThree) {}
};

}  // namespace

VIEW_CLASS(unit_limit_login, UnitLimitLogIn, {.desc = "登录有礼"})
VIEW_CLASS(unit_limit_loginTwo, UnitLimitLogInTwo, {.desc = "登录有礼", .file = "limited/unit_limit_login"})
VIEW_CLASS(unit_limit_loginThree, UnitLimitLogInThree, {.desc = "登录有礼", .file = "limited/unit_limit_login"})

}  // namespace cloudstep
