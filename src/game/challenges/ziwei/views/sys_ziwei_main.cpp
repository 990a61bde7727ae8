// The Ziwei palace: three monster slots, the token board, the tries left, the clock to the next refresh of the slots,
// the refresh with its two options, the token search, the one-key challenge, and the team notice.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/action.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/qiling_windows.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_slot.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "game/stores/number/number_config.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The board grows from 0.4 to 0.41 of its size while pressed.
constexpr float kBoardPressed = 0.41F / 0.4F;

constexpr int kZiweiMainSearchEffect = 5230;
// Options are numbered 1 and 2, and the same number indexes this array and _options and ends the
// widget names btn_sel1, img_cdtn2 and so on. Index 0 is only a filler that keeps the three in
// step.
constexpr std::array<std::string_view, 3> kOptionVars{"", "10001", "10002"};
constexpr int kZiweiMainOrange = 1;
constexpr int kTargeted = 2;

// A slot without a monsterId is looked up as 0, and a slot whose monster has no row counts as not
// orange, so reqRefresh does not ask for confirmation because of it.
bool isOrange(const M_ZWG::Monster& slot) {
    const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(slot.monsterId.orElse(0)));
    return monster && monster->quality == 5;
}

// Everything shown is read from ZiweiModel and NumberModel in redraw; the view itself keeps only
// the ticked options, the last search price, the running clock and the flag that holds the slots
// back. Button presses pass their checks here and then go to ZiweiCtrl, and the results come back
// through the events bound in initEventFunc.
class SysZiweiMain : public View<> {
    void initWidget() override {
        // The nodes are named node_monster1 to node_monster3 while the array counts from 0, hence
        // the shift by one.
        for (int slot = 1; slot <= 3; ++slot) {
            _slots[static_cast<std::size_t>(slot - 1)] =
                &createUnitView(unit_ziwei_monster, widget(fillText("node_monster$1", slot)));
        }
        widget("btn_qiling").setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnQiling", "sys_exclusive_qiling")));
        ctrl<ZiweiCtrl>().reqZwgData();
    }

    void initEventFunc() override {
        ZiweiModel& palace = model<ZiweiModel>();
        refreshOn(palace.EVENT_UPDATE_DATA, model<NumberModel>().EVENT_CHANGE_NUMBER,
                  model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(palace.EVENT_TEAM_DATA, [this] { announceTeam(); });
        // From here until the view is shown again, redraw leaves the three slots alone, so the new
        // monster does not appear before the player is back.
        addModelEvent(palace.EVENT_CHALLENGED, [this] { _delayed = true; });
        // This is how an option gets ticked: pressOption opens a tips window for an unticked
        // option, and the tick itself arrives as a ZwgOption update.
        onUpdate<ZwgOption>([this](const ZwgOption& option) { setShowSelCondition(option.shown, option.index); });
        onClick("btn_sel1", [this] { pressOption(kZiweiMainOrange); });
        onClick("btn_sel2", [this] { pressOption(kTargeted); });
        onClick("btn_refresh", [this] {
            // The refresh, one-key and search buttons share one lock, so a click on any of them is
            // dropped while take() refuses, even if the earlier click was on another button.
            if (_pressing.take()) pressRefresh();
        });
        onClick("btn_key", [this] {
            if (_pressing.take()) pressOneKey();
        });
        onClick("btn_do", [this] {
            if (_pressing.take()) pressSearch();
        });
        // The board swells a little while pressed and opens when let go over it.
        widget("pnl_items")
            .onTouch(guard([this](const TouchEvent& touch) {
                         Widget& board = widget("img_nine");
                         if (touch.began()) board.setScale(kBoardPressed);
                         if (touch.released()) board.setScale(1);
                         if (touch.ended()) viewMgr().showUI(pop_ziwei_compound);
                     }),
                     true);
        onClick("btn_team", [] {
            if (const M_ZWG::Team* team = model<ZiweiModel>().teamSummary()) {
                // The uid is copied before the window opens, so the request below does not depend
                // on the team pointer still being valid after showUI has run.
                const std::string teamUid = *team->teamUid;
                viewMgr().showUI(pop_ziwei_team);
                return ctrl<ZiweiCtrl>().reqTeamData(teamUid);
            }
            viewMgr().showUI(pop_ziwei_team, {.noTeam = true});
        });
        onClick("btn_exchange", [] { viewMgr().showUI(sys_ziwei_shop); });
        onClick("btn_qiling", [this] {
            // The window opens only from the answer, because it is handed the data it shows.
            ctrl<QilingCtrl>().reqGetData(guard([](const M_QiLing::QilingData& data) {
                viewMgr().showUI(sys_exclusive_qiling, {.qilingData = data});
            }));
        });
        onClick("btn_tips", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId(1008)}); });
    }

    // Shown again after a battle: the challenged slot shows its new monster only now, and a full board opens.
    void active(bool show) override {
        View::active(show);
        // Without palace data the method leaves before _delayed is cleared, so the held-back slots
        // are still due the next time the view is shown.
        if (!show || !model<ZiweiModel>().getZwgData()) return;
        // The flag is read here and cleared on the next line, so this check has to come first. A
        // board that is full without a preceding challenge does not open by itself.
        if (_delayed && model<ZiweiModel>().board().full()) viewMgr().showUI(pop_ziwei_compound);
        if (std::exchange(_delayed, false)) drawSlots();
    }

    void redraw() override {
        const M_ZWG::Palace* palace = model<ZiweiModel>().getZwgData();
        if (!palace) return;
        // Only the slots wait for the return from battle; board, clock, prices and tries are
        // brought up to date at once.
        if (!_delayed) drawSlots();
        drawBoard();
        drawClock();
        // The ticks are restored from the saved user variables, with a missing one read as
        // unticked. Each call also redraws the refresh price from both options, so the price is
        // right once the second call is done.
        setShowSelCondition(variables().getUserVar(std::string(kOptionVars[kZiweiMainOrange])).asInt(0) == 1,
                            kZiweiMainOrange);
        setShowSelCondition(variables().getUserVar(std::string(kOptionVars[kTargeted])).asInt(0) == 1, kTargeted);
        const ZwgBaseRow& base = ZiweiModel::getZwgBaseConfig();
        const Amount left = freeOf(base.timesID);
        text("lbl_times").setString(fillText("个人挑战：$1/$2", left, resetOf(base.timesID)));
        // The two buttons exclude each other. With 0 tries left btn_do is shown and btn_key
        // hidden; with 3 left btn_do is hidden and btn_key appears, provided its system is open.
        button("btn_do").setVisible(left == 0);
        button("btn_key").setVisible(left > 0 && model<OpenModel>().systemIsOpen(oneKeySystem()));
        // The price depends on the board as well as on the tries, so it is worked out again on
        // each redraw. A price of 0 hides the label.
        const std::int64_t oneKey = ZiweiModel::oneKeyPrice(model<ZiweiModel>().board(), left);
        text("lbl_cost3").setString(oneKey);
        text("lbl_cost3").setVisible(oneKey > 0);
        // If the palace carries no searchCount, the price shown before stays, and with it the
        // _searchPrice that pressSearch checks.
        if (palace->searchCount.has()) showSearchPrice(ZiweiModel::getZwgSearchCost(*palace->searchCount));
        text("lbl_times1").setString(fillText("团队挑战：$1/$2", freeOf(base.teamTimesID), resetOf(base.teamTimesID)));
    }

    // A number the model does not know counts as 0 left, which makes redraw show btn_do instead of
    // btn_key.
    static Amount freeOf(NumberType type) {
        const NumberInfo* info = model<NumberModel>().getNumberInfoById(type);
        return info ? info->freeNumber.orElse(0) : 0;
    }

    static Amount resetOf(NumberType type) {
        const NumberRow* row = config<NumberRow>().find(type);
        return row ? row->resetNumber : 0;
    }

    void drawSlots() {
        const M_ZWG::Palace* palace = model<ZiweiModel>().getZwgData();
        const auto& slots = *palace->monsterList;
        // The loop stops at the shorter of the two lists: monsters beyond the third are ignored,
        // and with fewer than three the remaining slots keep what they showed.
        for (std::size_t index = 0; index < slots.size() && index < _slots.size(); ++index) {
            _slots[index]->updateData(ZwgSlotUpdate{.entry = slots[index], .slot = static_cast<int>(index + 1)});
        }
    }

    void drawBoard() {
        const TokenBoard board = model<ZiweiModel>().board();
        // Places are counted from 1, both in TokenBoard::at and in the names pnl_cell1 onwards. A
        // cell without a token is hidden rather than cleared.
        for (int place = 1; place <= TokenBoard::kPlaces; ++place) {
            Widget& cell = widget(fillText("pnl_cell$1", place));
            const BoardPlace token = board.at(place);
            cell.setVisible(token.hasToken());
            if (token.hasToken()) cell.get<ItemCell>("cell").updateData({.goodsId = token.goodsId, .amount = 0});
        }
    }

    // refreshTime is in minutes, the two times in seconds. With lastRefTime 1000 and refreshTime
    // 60 the end is at 4600: at server time 4000 the result is 600, at 5000 it is -400. Callers
    // must therefore expect negative values.
    std::int64_t secondsLeft() const {
        const M_ZWG::Palace* palace = model<ZiweiModel>().getZwgData();
        if (!palace) return 0;
        return palace->lastRefTime.orElse(0) + ZiweiModel::getZwgBaseConfig().refreshTime * 60 - serverTime().getTime();
    }

    void drawClock() {
        // redraw can run many times, so the old timer is unbound before a new one is bound;
        // otherwise several would tick side by side.
        if (_clock) timer().unbind(*_clock);
        _clock.reset();
        const bool running = secondsLeft() > 0;
        text("lbl_cost2").setVisible(running);
        widget("img_line3").setVisible(running);
        if (!running) return;
        // The first tick is drawn by hand, since the timer would otherwise leave the old text
        // standing for its first second.
        tick();
        _clock = timerRepeats(1, [this] { tick(); });
    }

    void tick() {
        // Clamped because the timer may fire after the end, and the countdown text should then
        // show zero and not a negative time.
        const std::int64_t left = std::max<std::int64_t>(0, secondsLeft());
        text("lbl_countDown").setString(countdownText(left));
        if (left > 0) return;
        // At zero the refresh price and its line disappear and the timer unbinds itself. The slots
        // are not requested from here.
        text("lbl_cost2").setVisible(false);
        widget("img_line3").setVisible(false);
        if (_clock) timer().unbind(*_clock);
        _clock.reset();
    }

    void showSearchPrice(std::int64_t price) {
        text("lbl_cost1").setString(price == 0 ? std::string("免费") : numberText(static_cast<double>(price)));
        image("img_cost").setVisible(price != 0);
        // Kept for pressSearch, so the amount checked on a press is the one on the screen.
        _searchPrice = price;
    }

    // Ticks change only through this method, which keeps five things together: the tick image, the
    // condition image, the flag in _options, the refresh price and the saved variable. The index
    // must be 1 or 2.
    void setShowSelCondition(bool shown, int index) {
        const std::string suffix = std::to_string(index);
        image(widget("btn_sel" + suffix), "img_sel").setVisible(shown);
        widget("img_cdtn" + suffix).setVisible(shown);
        _options[static_cast<std::size_t>(index)] = shown;
        // Reads both flags, so it has to follow the assignment above, or the label would show the
        // price from before the change.
        text("lbl_cost2").setString(ZiweiModel::refreshPrice(_options[kZiweiMainOrange], _options[kTargeted]));
        variables().setUserVar(std::string(kOptionVars[static_cast<std::size_t>(index)]), shown ? 1 : 0);
    }

    // A press on an unticked option changes nothing yet and only opens its explanation. A press on
    // a ticked one clears every option that is set: with both ticked, pressing either leaves none.
    void pressOption(int index) {
        if (!_options[static_cast<std::size_t>(index)]) {
            viewMgr().showUI(pop_ziwei_refresh_tips,
                             {.showType = index == kZiweiMainOrange ? ZwgTipsKind::BI_CHENG : ZwgTipsKind::ZHI_CHENG});
            return;
        }
        // The targeted refresh brings an orange monster: neither option stands without the other ticked.
        if (_options[kZiweiMainOrange]) setShowSelCondition(false, kZiweiMainOrange);
        if (_options[kTargeted]) setShowSelCondition(false, kTargeted);
    }

    std::int64_t shownRefreshPrice() const {
        return ZiweiModel::refreshPrice(_options[kZiweiMainOrange], _options[kTargeted]);
    }

    void pressRefresh() {
        // With getOpenTips set, the price question is skipped and the press goes straight on to
        // the orange check in reqRefresh.
        if (model<ZiweiModel>().getOpenTips()) return reqRefresh();
        // The targeted option is tested first because both may be ticked, and then the targeted
        // refresh is the one that will be sent. The string tells the charge tip which action is
        // asking.
        const std::string place = _options[kTargeted]          ? "sys_ziwei_main_ding"
                                  : _options[kZiweiMainOrange] ? "sys_ziwei_main_cheng"
                                                               : std::string(sys_ziwei_main.name) + "update";
        const std::int64_t price = shownRefreshPrice();
        // When the charge tip is shown it takes the place of the confirmation, and the press ends
        // here. A price of 0 does not ask for it.
        if (price > 0 && ctrl<RechargeCtrl>().isShowChargeTip(price, place)) return;
        viewMgr().showUI(pop_ziwei_refresh_warning, {.desc = fillText("上仙是否花费$1元宝进行刷新", price),
                                                     .cb2 = guard([this] { reqRefresh(); })});
    }

    void reqRefresh() {
        const M_ZWG::Palace* palace = model<ZiweiModel>().getZwgData();
        // Second question before a refresh: an orange monster still in a slot would be lost, so
        // the player must confirm. Without palace data there is nothing to lose and the request
        // goes out directly.
        const bool orangeHeld = palace && std::ranges::any_of(*palace->monsterList, isOrange);
        if (orangeHeld) {
            viewMgr().showUI(pop_ziwei_refresh_tips,
                             {.showType = ZwgTipsKind::REFRESH, .callBack = guard([this] { sendRefresh(); })});
            return;
        }
        sendRefresh();
    }

    void sendRefresh() {
        // The refresh type is 3 for targeted, 2 for orange and 1 for plain. Targeted comes first
        // for the same reason as in pressRefresh, and it has to wait until the player has picked a
        // branch.
        if (_options[kTargeted]) {
            // The callback captures nothing of the view, so unlike the others here it needs no
            // guard.
            viewMgr().showUI(pop_ziwei_target, {.callBack = [](int branch) {
                                 ctrl<ZiweiCtrl>().refresh({.refType = 3, .branch = branch});
                             }});
            return;
        }
        ctrl<ZiweiCtrl>().refresh({.refType = _options[kZiweiMainOrange] ? 2 : 1});
    }

    // Shared by redraw and pressOneKey, so that showing the button and accepting its press depend
    // on the same system.
    static SystemId oneKeySystem() { return systemOf("btn_key", sys_ziwei_main); }

    void pressOneKey() {
        if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystem())) return;
        const ZwgBaseRow& base = ZiweiModel::getZwgBaseConfig();
        // Worked out anew from the current board and tries, not taken from the label.
        const std::int64_t price = ZiweiModel::oneKeyPrice(model<ZiweiModel>().board(), freeOf(base.timesID));
        // The board opens when the rewards are read, while the palace is still there.
        Callback<> openBoard = guard([] { viewMgr().showUI(pop_ziwei_compound); });
        // With nothing to pay there is nothing to confirm, so the challenge starts without a
        // dialog.
        if (price <= 0) return ctrl<ZiweiCtrl>().oneKeyChal(openBoard);
        if (ctrl<RechargeCtrl>().isShowChargeTip(price, "sys_ziwei_main_oneKey")) return;
        // The confirm callback is guarded by the controller and captures only openBoard, so the
        // challenge does not depend on this view. Opening the board afterwards does, through the
        // guard openBoard already carries.
        viewMgr().showUI(
            pop_two_btn,
            {.desc =
                 fillText("<font size=22 color=#454545>是否消耗</font><font size=22 color=#FF7612>$1元宝</font>"
                          "<font size=22 "
                          "color=#454545>进行一键挑战？(消耗当前剩余挑战次数，转化为随机橙色信物填充至九星机关)</font>",
                          price),
             .title = "温馨提示",
             .btnStr = {"取  消", "确  认"},
             .cb2 = ctrl<ZiweiCtrl>().guard([openBoard] { ctrl<ZiweiCtrl>().oneKeyChal(openBoard); })});
    }

    void pressSearch() {
        if (_searchPrice > 0 && ctrl<RechargeCtrl>().isShowChargeTip(_searchPrice, "sys_ziwei_main_search")) return;
        // A full board has no place for another token, so the search ends here before the effect
        // plays or a request is sent.
        if (model<ZiweiModel>().board().full()) return viewMgr().showTip("机关必须合成才能继续挑战");
        playEffect(kZiweiMainSearchEffect, {.parent = &widget("pnl_items")});
        // The short delay lets the effect start before the answer can change the board.
        timerAfter(0.15, [] { ctrl<ZiweiCtrl>().search(); });
    }

    void announceTeam() {
        const M_ZWG::Team* team = model<ZiweiModel>().getZwgTeamData();
        // Team data can arrive repeatedly for the same team. Comparing its uid with the last one
        // announced makes the notice roll once per team and again only when the team changes.
        if (!team || *team->teamUid == _announced) return;
        _announced = *team->teamUid;
        Widget& roll = widget("pnl_roll");
        auto& notice = child<HTMLLabel>("lbl_notice");
        notice.setString(ZiweiModel::teamNotice(*team));
        // lbl_roll marks where the notice comes to rest. With home.y at 100 and a roll 40 high the
        // notice starts at y 80, waits one second and moves to 100 within the next.
        const Vec2 home = widget("lbl_roll").getPosition();
        notice.setPosition({home.x, home.y - roll.getContentSize().height / 2});
        // A notice still rolling for the previous team is stopped first, or two moves would pull
        // at the same label.
        notice.stopAllActions();
        notice.runAction(act::sequence(act::delay(1), act::moveTo(1, home)));
    }

    // Pointers to the unit views made in initWidget. Nothing here deletes them, and drawSlots uses
    // them without a null check, so initWidget must have run before it.
    std::array<ViewBase*, 3> _slots{};
    std::array<bool, 3> _options{};
    // Holds a value only while a countdown timer is bound; drawClock and tick both reset it right
    // after unbinding.
    std::optional<TimerId> _clock;
    std::int64_t _searchPrice = 0;
    std::string _announced;
    // Set by a challenge and cleared in active once the slots are drawn; while it is true, redraw
    // skips them.
    bool _delayed = false;
    PressLock _pressing{*this, "press", 0.5};
};

}  // namespace

VIEW_CLASS(sys_ziwei_main, SysZiweiMain, {.desc = "紫微宫", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
