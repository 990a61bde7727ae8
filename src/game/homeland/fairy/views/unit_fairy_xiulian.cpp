// Fairy training in the homeland shown: three slots where disciples train for a day, their countdowns and the
// experience they have earned, the chosen disciple's figure, and the guidance a visitor gives one of a friend's slots.
#include <map>
#include <set>

#include "game/base/disciple/disciple_config.h"
#include "game/base/disciple/disciple_const.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/friend_event_heads.h"
#include "game/homeland/xuanjing/visited_friend.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/open_config.h"
#include "net/session.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws the training slots of the player's own homeland or, while away() holds, of a friend's, and
// keeps them current. buildSlots() makes all cells anew from the model and records them in _cells
// and _secondsLeft; tick() then updates times and experience each second without a rebuild. Model
// events lead back to buildSlots(), so what must outlast a rebuild, such as _selected or
// _guidedSlot, is kept by idx or as a copy. A guidance runs from guide() through an effect and the
// figure's skill animation to actionEnded(), which shows the result.
constexpr NumberType kFairyXiulianGuidanceTries{317};
constexpr int kGuideSignEffect = 5091;
constexpr int kCanGuideEffect = 5322;
constexpr int kFinishedEffect = 5093;
constexpr int kGuidanceEffect = 5068;
constexpr double kFairyXiulianIdleSeconds = 8;
constexpr double kFairyXiulianNoticeSpeed = 200;
constexpr std::array<std::string_view, 3> kNotices{"获得全部收益后，重新开始练功才能继续获得经验",
                                                   "道友练功时，需要一定时间才能获取全部经验",
                                                   "提前结束练功会获得已得到的奖励，不会造成损失"};

using Slot = M_Homeland::TrainSlot;

// Asked anew at each use and not stored in the view, so that handlers and rebuilds follow the
// current state of the model.
bool away() {
    return model<XuanJingModel>().getXjFriendTag();
}

// What a cell shows of an occupied slot.
struct FairyXiulianCell {
    Slot slot;
    // Worked out when the cell is built and left alone by tick(); accrued() takes it together with
    // the seconds left.
    std::int64_t stepsBefore = 0;
    // Weak, because the widget belongs to the list and goes away with the next rebuild.
    Weak<Widget> node;
    // Keeps drawExp(), which runs each second, from adding another looping effect to a finished
    // slot.
    bool finishedEffect = false;
};

class UnitFairyXiuLian : public View<> {
    void initWidget() override {
        if (!away()) ctrl<XuanJingCtrl>().reqFriendEvents();
        for (int word = 1; word <= 4; ++word) widget(fmt::format("imageWord{}", word)).setVisible(false);
        widget("btnDianBo").setVisible(false);
        widget("pnlTouch").setVisible(false);
        // The effect loops and is not removed by itself, so it is made once here, and select()
        // later shows or hides the button that carries it.
        playEffect(kGuideSignEffect, {.parent = &widget("btnDianBo"), .loop = true, .autoRemove = false});
    }

    void initEventFunc() override {
        XuanJingModel& homeland = model<XuanJingModel>();
        addModelEvent(homeland.EVENT_HOMELAND_LOADED, [this](HomelandKind kind) {
            if (kind == HomelandKind::fairy) buildSlots();
            if (kind == HomelandKind::playAnimFairy) startAnimation();
        });
        addModelEvent(homeland.EVENT_FAIRY_UPDATA, [this](const FairyNews& news) {
            if (news.kind == FairyNews::over) {
                // Set before the rebuild, because fillOccupied() compares each slot with it.
                _stoppedSlot = news.idx;
                buildSlots();
                _actionPlaying = false;
            } else if (news.kind == FairyNews::guided && away()) {
                // Counts only for the slot this visitor is guiding, and only while that guidance
                // still plays; actionEnded() reads the flag to decide on the result window.
                if (_guiding && news.idx == *_guidedSlot.idx) _guidanceSucceeded = true;
            } else if (news.kind == FairyNews::guided) {
                // A friend guided one of the own slots.
                ctrl<XuanJingCtrl>().reqFriendEvents();
                // The next build selects the first occupied slot because of this flag, which
                // brings the sign for guidance up to date with the slots just loaded.
                _friendGuided = true;
                ctrl<XuanJingCtrl>().reqHomelandData(HomelandKind::fairy);
            }
        });
        refreshOn(homeland.EVENT_FRIEND_EVENT_UPDATA);
        onUpdate<FairySlotsChanged>([this](const FairySlotsChanged&) { buildSlots(); });
        onClick("btnRecord", [] { viewMgr().showUI(pop_fairy_dianbo); });
        onClick("pnlIconHuaxian", [] {
            ctrl<XuanJingCtrl>().helpDirectFriendList();
            viewMgr().showUI(pop_fairy_invite);
        });
        onClick("pnlPerson", [this] { playAction(); });
        onClick("btnDianBo", [this] { guide(); });
    }

    void onEnter() override {
        // Without this, a second entry would start another chain of notices, as runNotice() keeps
        // calling itself.
        if (_entered) return;
        _entered = true;
        drawHeader();
        buildSlots();
        runNotice(0);
    }

    void drawHeader() {
        const bool visiting = away();
        widget("pnlFropiendTop").setVisible(visiting);
        widget("btnRecord").setVisible(!visiting);
        if (visiting) drawVisitedFriend(*this);
    }

    void buildSlots() {
        timerRepeats(1, "eventTime", [this] { tick(); });
        XuanJingModel& homeland = model<XuanJingModel>();
        const std::vector<Slot> slots = homeland.gettrainList().value_or(std::vector<Slot>{});
        if (away()) {
            if (const auto& shown = homeland.getFriendData(); shown && session().isConnected()) {
                // The friend's slots are read again for the next build.
                ctrl<XuanJingCtrl>().reqFriendHomeland(*shown, HomelandKind::direct);
            }
        }
        const std::optional<std::int64_t> left = homeland.getFairyLeftTimes();
        // Both limits apply, and an unknown number for the homeland counts as none: with 5 left
        // there and 2 tries of one's own the visitor has 2, and with no value there 0.
        _guidanceCount = std::min(left.value_or(0), model<NumberModel>().getCurCountByType(kFairyXiulianGuidanceTries));
        widget("pnlPerson").removeAllChildren();
        // The figure has just been removed with its parent's children; select() makes the next
        // one.
        _figure = nullptr;
        Widget& list = widget("pnlList");
        list.removeAllChildren();
        // Cleared together with the widgets. Slots that have since become empty get no entry, so
        // tick() and select() pass them by.
        _cells.clear();
        // Tells fillOccupied() that no slot has been selected in this build yet; select() takes it
        // back, so the first occupied slot wins.
        _selectionPending = true;
        const Size cellSize = widget("pnlCell").getContentSize();
        // Equal gaps before, between and after the cells. With three cells of 200 in a list of 700
        // the gap is (700 - 600) / 4 = 25, and the centres lie at 125, 350 and 575.
        const float gap = (list.getContentSize().width - kTrainSlots * cellSize.width) / (kTrainSlots + 1);
        for (int place = 1; place <= kTrainSlots; ++place) {
            const float x = gap * static_cast<float>(place) + cellSize.width * (static_cast<float>(place) - 0.5F);
            // The model lists the opened slots only as far as they go: with two entries, place 3
            // has no slot and becomes a locked cell.
            const Slot* slot = place <= std::ssize(slots) ? &slots[static_cast<size_t>(place - 1)] : nullptr;
            Widget& cell = slot ? widget("pnlCell").cloneInto(list) : widget("pnlLock").cloneInto(list);
            cell.setName(fmt::format("pnlSlot{}", place));
            cell.setVisible(true);
            cell.setAnchorPoint({0.5F, 0.5F});
            cell.setPosition({x, list.getContentSize().height / 2});
            if (!slot) {
                fillLocked(cell, place);
            } else if (!*slot->discItemId) {
                fillEmpty(cell, static_cast<int>(*slot->idx));
            } else {
                fillOccupied(cell, *slot);
            }
        }
        // Cleared after the loop, so that the cells of the first build all see it set.
        _firstBuild = false;
    }

    void fillLocked(Widget& cell, int place) {
        const SystemOpenRow* row = config<SystemOpenRow>().find(SystemId{place == 2 ? 2017 : 2018});
        // A missing row, or one without a tip, falls back to the plain text.
        text(cell, "txtLock").setString(row && row->waitTips ? *row->waitTips : std::string("未开启"));
    }

    void fillEmpty(Widget& cell, int idx) {
        widget(cell, "pnlFull").setVisible(false);
        widget(cell, "pnlEmpty").setVisible(true);
        // A visitor can put no one on a friend's lotus: the slot only says that it stands empty.
        widget(cell, "imageAdd").setVisible(!away());
        text(cell, "txtEmpty").setString(away() ? "暂无道友练功" : "放入道友");
        onClick(cell, [idx] {
            // Asked at the moment of the tap, so a visitor's tap does nothing even though the
            // handler is set.
            if (!away()) viewMgr().showUI(sys_fairy_disciple, {.index = idx});
        });
    }

    void fillOccupied(Widget& cell, const Slot& slot) {
        const int idx = static_cast<int>(*slot.idx);
        widget(cell, "pnlFull").setVisible(true);
        widget(cell, "pnlEmpty").setVisible(false);
        if (_stoppedSlot == idx) {
            widget("pnlPerson").setTouchEnabled(false);
            cancelTimer("showModAction");
        }
        const GoodsId goodsId = *slot.goodsId;
        // Goods without a row are drawn with the colours of quality 1.
        const int quality = config<GoodsRow>().find(goodsId) ? config<GoodsRow>().at(goodsId).quality : 1;
        Text& name = text(cell, "txtName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(getColorByQuality(quality));
        image(cell, "imgIconBottom").loadTexture(getHeadBgQuality(quality));
        image(cell, "imageIcon").loadTexture(getIconById(goodsId, MODEL_ICON_TYPE::ICON));
        text(cell, "txtLevel").setString(fillText("Lv.$1", slot.level.orElse(1)));
        widget(cell, "imageChoose").setVisible(false);
        Widget& mark = widget(cell, "imageCanFairy");
        const bool canDirect = slot.canDirect.orElse(false);
        // At home the mark tells that the slot can be guided; a visitor also needs a try left to
        // see it.
        mark.setVisible(away() ? canDirect && _guidanceCount != 0 : canDirect);
        if (mark.getChildren().empty()) {
            playEffect(kCanGuideEffect, {.parent = &mark, .loop = true, .autoRemove = false});
        }

        const std::int64_t now = serverTime().getTime();
        const std::int64_t stamp = model<XuanJingModel>().getNowFairyTime().value_or(now);
        const TrainExpRow* row = model<XuanJingModel>().getDirectDataByLv();
        // A slot without a start time counts as started now and has the full time left. If
        // kTrainSeconds is 86400, a start 3600 seconds ago leaves 82800. The value may fall below
        // zero here; drawExp() treats that as finished, and tick() later holds it at 0.
        _secondsLeft[idx] = kTrainSeconds - (now - slot.trainTime.orElse(now));
        // A reference into the map and not to a copy: the mark drawExp() sets for the finished
        // effect has to stay in _cells for the ticks to come.
        FairyXiulianCell& shown = _cells[idx] = FairyXiulianCell{
            .slot = slot,
            .stepsBefore = stepsBeforeStamp(slot.trainTime.orElse(now), stamp, row ? row->expInterval : 0),
            .node = cell};
        // Needs the entries in _secondsLeft and _cells written just above.
        drawExp(shown);
        // The handlers hold the idx alone and look the cell up when pressed, so they work on what
        // _cells contains then.
        onClick(cell, "btnBreak", [this, idx] { stop(idx); });
        onClick(cell, "btnFinish", [this, idx] { finish(idx); });
        onClick(cell, [this, idx] { select(idx); });

        if (away()) {
            // While visiting, each build selects the first occupied slot; the player's own
            // homeland does so on the first build only.
            if (_selectionPending) {
                select(idx);
                timerRepeats(kFairyXiulianIdleSeconds, "showModAction", [this] { idleAction(); });
            }
            return;
        }
        if (_friendGuided) {
            // Taken back at the first occupied slot, so the slots after it in this build do not
            // take the selection over.
            _friendGuided = false;
            select(idx);
        }
        if (_firstBuild && _selectionPending) {
            select(idx);
            timerRepeats(kFairyXiulianIdleSeconds, "showModAction", [this] { idleAction(); });
        }
        // Comes after the other choices, so the slot just filled by the picker ends up selected.
        // The value is kept, and later builds at home select that slot again.
        if (_pickerSlot == idx) select(idx);
    }

    // Experience earned since the start, before the ratio. A slot with no entry in _secondsLeft
    // counts as trained to the end, and without a row for the level the result is 0.
    double accrued(const FairyXiulianCell& cell) const {
        const TrainExpRow* row = model<XuanJingModel>().getDirectDataByLv();
        const auto found = _secondsLeft.find(static_cast<int>(*cell.slot.idx));
        const std::int64_t left = found != _secondsLeft.end() ? found->second : 0;
        return row ? accruedExp(left, cell.stepsBefore, row->expInterval, row->getExp) : 0;
    }

    void drawExp(FairyXiulianCell& cell) {
        Widget* node = cell.node.get();
        // The widget can be gone while its record remains; then there is nothing to draw.
        if (!node) return;
        const std::int64_t left = _secondsLeft[static_cast<int>(*cell.slot.idx)];
        const bool home = !away();
        const bool over = left <= 0;
        text(*node, "txtRewardTime").setString(trainCountdown(left));
        widget(*node, "txtRewardEnd").setVisible(over);
        widget(*node, "txtRewardTime").setVisible(!over);
        widget(*node, "txtRewardWill").setVisible(!over);
        // A visitor sees neither button. At home exactly one shows: btnFinish from zero seconds
        // on, btnBreak before that.
        widget(*node, "btnFinish").setVisible(home && over);
        widget(*node, "btnBreak").setVisible(home && !over);
        if (over && !cell.finishedEffect) {
            cell.finishedEffect = true;
            playEffect(kFinishedEffect, {.parent = &widget(*node, "imgIconBottom"), .loop = true, .autoRemove = false});
        }
        text(*node, "txtSumExp")
            .setString(fillText("累积经验:$1",
                                shownTotal(cell.slot.directExp.orElse(0), accrued(cell), cell.slot.ratio.orElse(0))));
    }

    // Each second, from the clock: a tick that came late, or a device that slept, still reads the time left.
    void tick() {
        const std::int64_t now = serverTime().getTime();
        for (auto& [idx, cell] : _cells) {
            // Taken from the start time rather than counted down by one, and held at 0 so that a
            // finished slot earns nothing more.
            _secondsLeft[idx] = std::max<std::int64_t>(0, kTrainSeconds - (now - cell.slot.trainTime.orElse(now)));
            drawExp(cell);
        }
    }

    void select(int idx) {
        const auto found = _cells.find(idx);
        // An empty or locked slot has no cell, and the selection stays where it was.
        if (found == _cells.end()) return;
        const Slot& slot = found->second.slot;
        _selected = idx;
        Widget& sign = widget("pnlIconHuaxian");
        // Stopped and set back to full size first; otherwise the endless pulse of an earlier
        // selection would run on beside the new one, or leave the sign at an odd scale.
        sign.stopAllActions();
        sign.setScale(1);
        const bool home = !away();
        if (home && slot.canDirect.orElse(false)) {
            sign.setVisible(true);
            // One pulse takes 1.6 seconds, four parts of 0.4, and ends at the scale it began with,
            // so the loop has no jump.
            sign.runAction(act::repeatForever(act::sequence(act::scaleTo(0.4, 0.97F), act::scaleTo(0.4, 1.0F),
                                                            act::scaleTo(0.4, 1.03F), act::scaleTo(0.4, 1.0F))));
        } else {
            sign.setVisible(false);
        }
        if (!home) {
            // Three things are needed: a try left, a slot open to guidance, and no guidance given
            // to it from this view. The last keeps the button hidden even if the slots have not
            // been read again yet.
            const bool shown = _guidanceCount != 0 && slot.canDirect.orElse(false) && !_guided.contains(idx);
            widget("btnDianBo").setVisible(shown);
        }
        showFigure(*slot.goodsId);
        for (auto& [other, cell] : _cells) {
            if (Widget* node = cell.node.get()) widget(*node, "imageChoose").setVisible(other == idx);
        }
        // Undoes the locks set by fillOccupied() for a stopped slot and by guide().
        widget("pnlPerson").setTouchEnabled(true);
        widget("btnDianBo").setTouchEnabled(true);
        _selectionPending = false;
        _actionPlaying = false;
        drawHeader();
    }

    void showFigure(GoodsId goodsId) {
        Widget& person = widget("pnlPerson");
        // One figure at a time: the one of the earlier selection goes first.
        person.removeAllChildren();
        auto& figure = person.add<Armature>(SpineId(getModelIdByGoodsId(goodsId)));
        figure.setPosition({person.getContentSize().width / 2, person.getContentSize().height / 4});
        figure.setScale(1.2F);
        figure.play("stand", true);
        figure.registerCbk({AnimEventType::End}, guard([this](const AnimEvent& event) {
                               // The looping stand animation also reports its ends; only the two
                               // single actions may lead to actionEnded().
                               if (event.animation == "attack_1" || event.animation == "skill") actionEnded();
                           }));
        _figure = figure;
        // Kept for playAction(), which looks up the sound by it, and for guide(), which shows the
        // same figure again after its effect.
        _figureGoods = goodsId;
    }

    void idleAction() {
        // Called by the repeating idle timer; the action follows one second later.
        timerAfter(1, "changeSpineState", [this] { playAction(); });
    }

    void playAction() {
        Armature* figure = _figure.get();
        // An action under way is not cut off, neither by a tap nor by the idle timer.
        // actionEnded() or a new selection opens the way again.
        if (!figure || _actionPlaying) return;
        // Draws of 1 and 2 give the attack, higher ones the skill, so the skill is seen far more
        // often.
        const bool attack = rng().between(1, 10) < 3;
        _actionPlaying = true;
        figure->play(attack ? "attack_1" : "skill", false);
        if (const DiscipleAttrRow* row = getDiscipleAttrConf(_figureGoods)) {
            const int skill = attack ? row->normalSkill : row->spiritSkill;
            // Zero means none at both steps: without a skill no sound is looked up, and without a
            // sound none is played.
            if (const int sound = skill ? ctrl<BattleCtrl>().getSoundBySkillId(skill) : 0) audio().playSound(sound);
        }
    }

    void actionEnded() {
        if (Armature* figure = _figure.get()) figure->play("stand", true);
        _actionPlaying = false;
        // After an ordinary action the work ends here; the rest belongs to a guidance.
        if (!_guiding) return;
        // The guidance has played: the friend's slots are read again and its result shown.
        _guiding = false;
        widget("btnDianBo").setTouchEnabled(true);
        widget("pnlPerson").setTouchEnabled(true);
        // The controls are given back before the checks below, so that leaving early does not keep
        // the view locked.
        widget("pnlTouch").setVisible(false);
        XuanJingModel& homeland = model<XuanJingModel>();
        const auto& shown = homeland.getFriendData();
        if (!shown) return;
        ctrl<XuanJingCtrl>().reqFriendHomeland(*shown, HomelandKind::direct);
        // Two conditions for the window: the server's news came while the guidance played, and the
        // model holds goods to show.
        if (_guidanceSucceeded && !homeland.getFairyGoods().empty()) {
            viewMgr().showUI(pop_fairy_point,
                             {.idxData = _guidedSlot, .friendData = *shown, .info = homeland.getFairyGoods()});
        }
    }

    // Starts a guidance for the selected slot. Nothing happens without a selected cell or a
    // visited friend, or while another guidance is running.
    void guide() {
        const auto found = _selected ? _cells.find(*_selected) : _cells.end();
        const auto& shown = model<XuanJingModel>().getFriendData();
        if (found == _cells.end() || !shown || _guiding) return;
        const int idx = *_selected;
        _guided.insert(idx);
        // A copy, since a rebuild during the animation clears _cells and the result window still
        // needs the slot as it was.
        _guidedSlot = found->second.slot;
        // Both flags are set before the request, because the handler for the news accepts an
        // answer only while _guiding holds.
        _guiding = true;
        _guidanceSucceeded = false;
        // The result is shown once the animation has played, and only for a guidance the server took.
        ctrl<XuanJingCtrl>().reqFairyDirect(*shown->roleId, idx);
        // Shown for the length of the guidance and hidden again by actionEnded(), which is also
        // what clears _guiding.
        widget("pnlTouch").setVisible(true);
        Widget& button = widget("btnDianBo");
        button.setVisible(false);
        button.setTouchEnabled(false);
        widget("pnlPerson").setTouchEnabled(false);
        if (Widget* node = found->second.node.get()) widget(*node, "imageCanFairy").setVisible(false);
        playEffect(kGuidanceEffect, {.parent = &widget("pnlPerson"), .onEnd = guard([this] {
                                                                         // The effect is followed by the skill animation on a
                                                                         // fresh figure, and the end of that animation calls
                                                                         // actionEnded(). The flag keeps a tap or the idle
                                                                         // timer from replacing it, which would disturb the
                                                                         // close of the guidance.
                                                                         showFigure(_figureGoods);
                                                                         _actionPlaying = true;
                                                                         if (Armature* figure = _figure.get())
                                                                             figure->play("skill", false);
                                                                     })});
    }

    // Ends the training early in one of two ways. From kLeastTrainSeconds on, the player is asked
    // first and finish() does the work; below that, the request goes out at once and carries no
    // experience for a success window.
    void stop(int idx) {
        const auto found = _cells.find(idx);
        if (found == _cells.end()) return;
        const std::int64_t trained = kTrainSeconds - _secondsLeft[idx];
        if (trained >= kLeastTrainSeconds) {
            viewMgr().showUI(pop_two_btn, {.desc = "弟子尚未练法完毕，提前中止可获得当前累积经验，上仙确定中止吗?",
                                           .title = "温馨提示",
                                           .cb2 = guard([this, idx] { finish(idx); })});
            return;
        }
        widget("pnlIconHuaxian").setVisible(false);
        // The state of the disciple is saved before the request, while it is still the one from
        // before the end of the training.
        model<XuanJingModel>().saveOldYunYuInfo(*found->second.slot.discItemId);
        ctrl<XuanJingCtrl>().reqFairyTrainOver(idx);
        // Reads the slots again, and their arrival rebuilds the cells.
        ctrl<XuanJingCtrl>().reqHomelandData(HomelandKind::fairy);
    }

    void finish(int idx) {
        const auto found = _cells.find(idx);
        // The lock is tried only when the slot exists, so a press on a missing slot does not use
        // it up. It stops a quick second press from sending the request twice.
        if (found == _cells.end() || !_endLock.take()) return;
        const FairyXiulianCell& cell = found->second;
        widget("pnlIconHuaxian").setVisible(false);
        model<XuanJingModel>().saveOldYunYuInfo(*cell.slot.discItemId);
        const double exp =
            static_cast<double>(cell.slot.directExp.orElse(0)) + withRatio(accrued(cell), cell.slot.ratio.orElse(0));
        ctrl<XuanJingCtrl>().reqFairyTrainOver(idx, FairySuccessArgs{.idxData = cell.slot, .exp = exp});
        ctrl<XuanJingCtrl>().reqHomelandData(HomelandKind::fairy);
    }

    void startAnimation() {
        // Read before the rebuild, because fillOccupied() selects the slot this names.
        _pickerSlot = model<XuanJingModel>().getFairyDiscipleIndex();
        buildSlots();
        for (int word = 1; word <= 4; ++word) widget(fmt::format("imageWord{}", word)).setVisible(true);
        playAnimation("animation0");
        // The words show only for the opening of the animation and are hidden again after 0.55
        // seconds.
        timerAfter(0.55, "hideWords", [this] {
            for (int word = 1; word <= 4; ++word) widget(fmt::format("imageWord{}", word)).setVisible(false);
        });
    }

    // Sends one notice across the strip from right to left and then calls itself with the next
    // number. The number keeps growing and the remainder picks the text: with three notices,
    // number 3 shows the first again.
    void runNotice(size_t at) {
        Widget& strip = widget("pnlNotice");
        const float screen = display().width;
        auto& label = strip.add<HTMLLabel>(RichTextParams{.text = std::string(kNotices.at(at % kNotices.size())),
                                                          .textWidth = strip.getContentSize().width - 20,
                                                          .fontSize = 24,
                                                          .space = 8});
        const float width = label.getContentSize().width;
        label.setAnchorPoint({0, 0.5F});
        label.setPosition({screen, strip.getContentSize().height / 2});
        label.setOpacity(0);
        // From the right edge of the screen until the end of the text is 10 past the left edge.
        // For a screen of 640 and a text of 500 that is 1150, and at a speed of 200 it takes 5.75
        // seconds, so long texts move as fast as short ones.
        const float distance = width + screen + 10;
        label.runAction(act::sequence(
            act::spawn(act::moveBy(distance / kFairyXiulianNoticeSpeed, {-distance, 0}), act::fadeIn(0.1)),
            act::fadeOut(1), act::call(guard([this, at] { runNotice(at + 1); })), act::removeSelf()));
    }

    // Draws only the heads of the friends' events; the slots have their own path through
    // buildSlots().
    void redraw() override {
        drawFriendEventHeads(widget("pnlFriendEventHead"), XuanJingConst::RecordType::DIRECT, "directHead",
                             HeadsAlign::left, away());
    }

    std::map<int, std::int64_t> _secondsLeft;
    std::map<int, FairyXiulianCell> _cells;
    // Slots guided from this view. Entries are not taken out again, so the button stays hidden for
    // them as long as the view lives.
    std::set<int> _guided;
    std::optional<int> _pickerSlot;
    std::optional<int> _stoppedSlot;
    std::optional<int> _selected;
    bool _friendGuided = false;
    bool _firstBuild = true;
    bool _selectionPending = false;
    bool _actionPlaying = false;
    bool _entered = false;
    bool _guiding = false;
    bool _guidanceSucceeded = false;
    Slot _guidedSlot;
    // The smaller of the two limits as of the last build; select() and fillOccupied() compare it
    // with 0.
    std::int64_t _guidanceCount = 0;
    GoodsId _figureGoods;
    // Weak, since the figure belongs to pnlPerson and is removed with its children; users test it
    // first.
    Weak<Armature> _figure;
    PressLock _endLock{*this, "endLock", 1};
};

}  // namespace

VIEW_CLASS(unit_fairy_xiulian, UnitFairyXiuLian, {.desc = "化仙莲修炼"})

}  // namespace cloudstep
