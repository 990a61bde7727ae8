// Login days: a reward for each number of days logged in while the event runs, each claimed once.
#include <algorithm>

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLoginDays = 20009;
constexpr int kShownRewards = 6;
constexpr GoodsId kPainting{350025};

std::string countdown(std::int64_t left) {
    if (left <= 0) return "已结束";
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

class UnitLimitLogIn : public View<int> {
    void initWidget() override {
        child<DiscipleFigure>("imgPerson").showGoods(kPainting);
        text("txtDesc").setString("活动期间登录游戏满指定天数，可领取丰厚奖励。");
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao2"), .interval = 12},
                     [this](TableViewCell& cell, const ActivityConfRow& row, int) { fillRow(cell, row); });
        refresh();
    }

    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kLoginDays})); }

    const ActivityState* state() const { return model<ActivityModel>().getLimitDataById(kLoginDays); }

    std::int64_t loginDays() const {
        const ActivityState* found = state();
        return found && !found->extraData.empty() ? found->extraData[0] : 0;
    }

    bool isTaken(int subId) const {
        const ActivityState* found = state();
        return found && ActivityModel::isGetReward(subId, found->subList);
    }

    void redraw() override { refresh(); }

    void refresh() {
        _conf = model<ActivityModel>().getActConfigById(kLoginDays);
        _choice = _conf.general().has("params");
        std::vector<ActivityConfRow> rows;
        for (const auto& [subId, row] : _conf.rows()) {
            if (subId > 0) rows.push_back(row);
        }
        std::ranges::stable_sort(rows, {},
                                 [this](const ActivityConfRow& row) { return std::pair(isTaken(row.id), row.id); });
        _rows.set(std::move(rows), true);
        startCountdown(_conf.eTime);
    }

    void startCountdown(std::optional<std::int64_t> end) {
        if (!end) {
            // Without an end the count runs to the next local midnight.
            const std::int64_t now = serverTime().getTime();
            const Date today = serverTime().getTimeDate(now);
            end = now - today.hour * kSecondsPerHour - today.min * 60 - today.sec + kSecondsPerDay;
        }
        const std::int64_t target = *end;
        const auto tick = [this, target] {
            const std::int64_t left = target - serverTime().getTime();
            text("txtEndTime").setString(countdown(left));
            if (left <= 0) cancelTimer("countdown");
        };
        tick();
        timerRepeats(1, "countdown", tick);
    }

    void fillRow(TableViewCell& cell, const ActivityConfRow& row) {
        cell.text("txtName").setString(row.text("desc"));
        const GoodsAmounts goods = row.has("disciples") ? row["disciples"].goods() : row.rewardColumns(kShownRewards);
        cell.get<RewardRow>("rewards").setGoods(goods);
        const bool taken = isTaken(row.id);
        cell.widget("imageAlready").setVisible(taken);
        cell.widget("txtComeToNeed").setVisible(!taken);
        cell.text("txtComeToNeed").setString(fmt::format("{}/{}", loginDays(), row.number("params")));
        Button& claim = cell.get<Button>("btn_get");
        claim.setVisible(!taken);
        claim.setGray(loginDays() < row.number("params"));
        const int subId = row.id;
        cell.onClick("btn_get", [this, subId] { claimDay(subId); });
    }

    void claimDay(int subId) {
        if (!_choice) return ctrl<ActivityCtrl>().reqOperate({.actId = kLoginDays, .subId = subId});
        if (const ActivityConfRow* row = _conf.row(subId)) viewMgr().showUI(pop_login_choice, {.data = *row});
    }

    ActConfView _conf;
    bool _choice = false;
    ListOf<ActivityConfRow> _rows;
};

}  // namespace

VIEW_CLASS(unit_limit_login, UnitLimitLogIn, {.desc = "登录有礼"})

}  // namespace cloudstep
