// Daily recharge over seven days: a reward for each day's amount reached, and rewards for the number of such days.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/first_flush_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/widgets/reward_row.h"
#include "platform/utf8.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows seven day buttons with the reward for each day's recharge, and a list of rewards for the
// number of days on which the amount was reached. refresh() joins configuration and state, splits
// the rows into days and totals, and then redraws the countdown, the buttons and the list. The
// buttons use the day number as the row's sub-id, while totals are claimed by sub-id and list
// position, or through a popup where the player chooses. Two small classes at the end run this
// same page for two activities.
constexpr std::string_view kChoiceDesc =
    "<font color=#ff7612 >累计激活每日充值达到</font><font color=#ff3737 size=22> $1天</font><font color=#ff7612 >, "
    "绝世武将三选一</font> ";
// $1 takes the number of days and $2 the name of the last goods in the row.
constexpr std::string_view kRewardDesc =
    "<font color=#ff7612 >累计激活每日充值达到</font><font color=#ff3737 size=22> $1天</font><font color=#ff7612 >, "
    "$2等你来领</font> ";

constexpr int kLimitCacCacDays = 7;
constexpr int kCacTodayEffect = 5393;
constexpr SystemId kLimitCacHelp{1003};

// Tells joinActRows() what makes a row unfit. Type 1 is a day's row and needs an id from 1 to 7
// and a recharge amount; type 2 is a total and needs its number of days; other types are refused.
std::string dayRowCheck(const ActivityConfRow& row) {
    const std::int64_t kind = row.number("rewardType");
    if (kind == 1) {
        if (row.id < 1 || row.id > kLimitCacCacDays) return "a day's row is not one of the seven days";
        return needsNumber(row, "recharge");
    }
    if (kind == 2) return needsNumber(row, "extraData");
    return "it is neither a day's row nor a row of days";
}

class UnitLimitCacBase : public View<int> {
public:
    explicit UnitLimitCacBase(int actId) : _actId(actId) {}

private:
    void initWidget() override {
        _totals.create(*this, {.parent = &widget("listView1"), .cell = &widget("pnlItem"), .interval = 6},
                       [this](TableViewCell& cell, const ActRowView& row, int index) { fillTotal(cell, row, index); });
    }

    void initEventFunc() override {
        for (int day = 1; day <= kLimitCacCacDays; ++day) {
            onClick(fmt::format("btnSelect{}", day), [this, day] {
                // Days still to come cannot be selected: on day 3, buttons 1 to 3 respond and 4 to
                // 7 do not.
                if (day <= displayDay()) select(day);
            });
        }
        onClick("btnToGet", [this] { claimToday(); });
        onClick("btnRecharge", [] { viewMgr().showUI(sys_recharge); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kLimitCacHelp}); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _actId}), model<ActivityModel>().EVENT_LIMIT_MAIN);
    }

    void redraw() override { refresh(); }

    // Limits the day to what the seven buttons can show: 9 becomes 7, and 0 means that no day is
    // open yet. _today keeps the unlimited value for select() and claimToday().
    int displayDay() const { return static_cast<int>(std::clamp<std::int64_t>(_today, 0, kLimitCacCacDays)); }

    void refresh() {
        // An ended event keeps its days and rows: whether a claim is still taken is the server's say.
        ActRowSet set = joinActRows(_actId, dayRowCheck);
        // Must be set before startCountdown(), whose first tick reads it.
        _ended = set.ended;
        // A state without its numbers keeps those read before.
        if (set.extraData.size() >= 3) {
            // The three numbers come in a fixed order: the current day, the days reached so far,
            // and the amount paid today.
            _today = set.extraData[0];
            _daysReached = set.extraData[1];
            _paidToday = set.extraData[2];
        }
        _dayRows.clear();
        std::vector<ActRowView> totals;
        for (ActRowView& row : set.rows) {
            // Separates the two kinds of row; whatever is not a day's row goes to the list of
            // totals.
            if (row.conf.number("rewardType") == 1) {
                _dayRows.push_back(std::move(row));
            } else {
                totals.push_back(std::move(row));
            }
        }
        // Equal numbers of days go by sub-id, so that the position sent with a claim names one row only.
        std::ranges::stable_sort(
            totals, {}, [](const ActRowView& row) { return std::tuple(row.conf.number("extraData"), row.subId); });
        startCountdown(set.conf.eTime);
        drawDays();
        _totals.set(std::move(totals), true);
    }

    // The pointer leads into _dayRows, so it must not be kept past the next refresh(), which
    // clears that vector. A day without a row gives null.
    const ActRowView* dayRow(int day) const {
        const auto found = std::ranges::find(_dayRows, day, &ActRowView::subId);
        return found == _dayRows.end() ? nullptr : &*found;
    }

    void drawDays() {
        const int shown = displayDay();
        // Stopped first, because the effect sits on one button and would otherwise remain there
        // when the day changes.
        stopEffect(kCacTodayEffect);
        for (int day = 1; day <= kLimitCacCacDays; ++day) {
            Button& button = get<Button>(fmt::format("btnSelect{}", day));
            const bool open = day <= shown;
            button.loadTextureNormal(open ? "res/csbimages/activity/mrcz_0006.png"
                                          : "res/csbimages/activity/mrcz_0004.png");
            Text& label = button.getTitleLabel();
            // Written down the button, a character a line.
            std::string caption;
            // Decoding to whole characters first keeps the line breaks from splitting a multi-byte
            // UTF-8 character.
            for (const char32_t ch : utf8::decode(fmt::format("第{}天", getNumberChineseStr(day)))) {
                if (!caption.empty()) caption += '\n';
                utf8::append(caption, ch);
            }
            button.setTitleText(caption);
            // Three looks: days to come, days gone by, and the current day, which also gets the
            // effect. With shown at 0, all seven count as still to come.
            if (day > shown) {
                label.setTextColor(Color::hex(0xA74A25));
                label.enableOutline(Color::hex(0xA74A25), 0);
            } else if (day < shown) {
                label.setTextColor(Color::hex(0xF4F4B4));
                label.enableOutline(Color::hex(0xA74A25), 2);
            } else {
                label.setTextColor(Color::hex(0xFFFFFF));
                label.enableOutline(Color::hex(0xE13513), 2);
                playEffect(kCacTodayEffect, {.parent = &button, .loop = true});
            }
        }
        const ActRowView* today = dayRow(shown);
        text("txtMoney").setString(fmt::format("{}元", today ? today->conf.number("recharge") : 0));
        // A redraw returns the selection to the current day, even if the player was looking at an
        // earlier one.
        select(shown);
    }

    void select(int day) {
        // Restores the button chosen before; 0 means that none has been.
        if (_selected >= 1) get<Button>(fmt::format("btnSelect{}", _selected)).setBright(true);
        _selected = day;
        const ActRowView* row = day >= 1 ? dayRow(day) : nullptr;
        child<RewardRow>("listView2").setGoods(row ? row->conf.rewardColumns(5) : GoodsAmounts{});
        // All four marks are hidden first, so at most one shows afterwards, and none when the day
        // has no row.
        for (const char* mark : {"btnToGet", "imgToGet", "btnRecharge", "imgGuo"}) widget(mark).setVisible(false);
        if (!row) return;
        get<Button>(fmt::format("btnSelect{}", day)).setBright(false);
        std::string_view shown = row->claimed ? "imgToGet" : "imgGuo";
        // Compares with the unlimited day: when _today is 9, day 7 is treated as a past day and
        // offers no claim.
        if (day == _today) {
            // With 100 needed, 98 paid shows the recharge button, while 100 shows the claim
            // button, or the claimed mark if already taken.
            const bool reached = row->conf.number("recharge") <= _paidToday;
            shown = !reached ? "btnRecharge" : row->claimed ? "imgToGet" : "btnToGet";
        }
        widget(shown).setVisible(true);
    }

    void claimToday() {
        if (!_claimLock.take()) return;
        ctrl<ActivityCtrl>().reqOperate({.actId = _actId, .subId = static_cast<int>(_today)});
    }

    void fillTotal(TableViewCell& cell, const ActRowView& row, int index) {
        const std::int64_t need = row.conf.number("extraData");
        cell.text("txtDayDes").setString(fmt::format("已充值{}/{}天", _daysReached, need));
        const bool choice = row.conf.has("disciples");
        GoodsAmounts goods;
        if (choice) {
            // The disciples offered are listed with an amount of 0, as the player gets a choice
            // among them.
            for (const std::int64_t id : row.conf["disciples"].numbers()) goods.push_back({GoodsId(id), 0});
        } else {
            goods = row.conf.rewardColumns(2);
        }
        cell.get<RewardRow>("listView").setGoods(goods);
        // back() on an empty vector is undefined, so a row without goods gives an empty name.
        const std::string last = goods.empty() ? std::string() : getGoodsName(goods.back().goodsId);
        // The markup is the page's own; only the goods' name comes from a table, and it goes in as text.
        cell.get<HTMLLabel>("pnlDes").setString(choice ? fillText(kChoiceDesc, need)
                                                       : fillText(kRewardDesc, need, escapeText(last)));
        const bool reached = _daysReached >= need;
        // The claimed mark needs both the days and the claim. Otherwise the button shows, dim
        // until the days are reached.
        cell.widget("img_done").setVisible(reached && row.claimed);
        Button& claim = cell.get<Button>("btn_get");
        claim.setVisible(!(reached && row.claimed));
        claim.setBright(reached);
        const int subId = row.subId;
        // The place in the sorted list counted from 1, so the third row sends 3. Changing the sort
        // order changes what is sent.
        const int position = index + 1;
        cell.onClick("btn_get", [this, subId, position, choice] { claimTotal(subId, position, choice); });
    }

    // A dim button is pressed all the same: the server decides.
    void claimTotal(int subId, int position, bool choice) {
        // One lock serves daily and total claims, so a press on one also holds back the other.
        if (!_claimLock.take()) return;
        if (!choice) {
            ctrl<ActivityCtrl>().reqOperate(
                {.actId = _actId, .subId = subId, .extraData = std::vector<std::int64_t>{position}});
            return;
        }
        // The configuration is read again at the time of the press, and if the row is gone by then
        // the popup does not open.
        const ActConfView conf = model<ActivityModel>().getActConfigById(_actId);
        const ActivityConfRow* row = conf.row(subId);
        if (!row) return;
        FirstFlushChoiceArgs args{.actId = _actId, .subId = subId};
        for (const std::int64_t id : (*row)["disciples"].numbers()) args.disciple.push_back(GoodsId(id));
        viewMgr().showUI(pop_first_flush, args);
    }

    // Without an end the count runs to the next local midnight, fixed until the next refresh.
    void startCountdown(std::optional<std::int64_t> end) {
        const std::int64_t target = end.value_or(nextMidnight(serverTime().getTime()));
        // Keeps target by value but reads _ended on each run, so the text turns to ended at the
        // time limit or as soon as the event is marked over.
        const auto tick = [this, target] {
            const std::int64_t left = target - serverTime().getTime();
            text("txtEndTime").setString(left > 0 && !_ended ? "活动截止时间:" + countdownText(left) : "已结束");
            if (left <= 0 || _ended) cancelTimer("countdown");
        };
        // The earlier timer holds the old target, so it is stopped before the new one takes over.
        cancelTimer("countdown");
        // Run once directly, so the text is right before the timer first fires.
        tick();
        timerRepeats(0, "countdown", tick);
    }

    const int _actId;
    std::vector<ActRowView> _dayRows;
    std::int64_t _today = 0;
    std::int64_t _daysReached = 0;
    std::int64_t _paidToday = 0;
    // The day whose button is dimmed, or 0 when there is none.
    int _selected = 0;
    bool _ended = true;  // Only the countdown says so.
    ListOf<ActRowView> _totals;
    PressLock _claimLock{*this, "claim", 0.5};
};

struct UnitLimitCac : UnitLimitCacBase {
    UnitLimitCac() : UnitLimitCacBase(20002) {}
};
// Differs from the class above only in the activity id, so a change to the base class affects both
// events.
struct UnitLimitCacTwo : UnitLimitCacBase {
    UnitLimitCacTwo() : UnitLimitCacBase(20018) {}
};

}  // namespace

// The second registration names limited/unit_limit_cac as its file, so both views use the same
// one.
VIEW_CLASS(unit_limit_cac, UnitLimitCac, {.desc = "每日充值"})
VIEW_CLASS(unit_limit_cactwo, UnitLimitCacTwo, {.desc = "每日充值", .file = "limited/unit_limit_cac"})

}  // namespace cloudstep
