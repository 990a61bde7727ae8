// The card compound: the sets that the cards held make, by class, and the furnace's one slot: choose the pieces,
// compound, watch the time run, speed it up for yuanbao and collect.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_reddots.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using CardConst::STATUS;

constexpr int kSetsPerRow = 6;
constexpr int kBackEffect = 5354;
constexpr int kWorkEffect = 5355;
constexpr SystemId kCompoundHelp{1060};
// Captions take this colour once a set is chosen; kIdle covers both captions and values while none
// is, and the values turn white instead.
constexpr Color kActiveCaption = Color::hex(0xFFF177);
constexpr Color kIdle = Color::hex(0xA98C65);

std::int64_t serverNow() {
    return model<RoleModel>().getServerTime();
}

// Three members drive the screen: `_job`, a copy of the running compound; `_selection`, the set
// and count in the furnace; and `_status`, derived from the job's end and the server clock. Taps,
// the chooser's CompoundChoice, the job event and the one-second timer change these, and
// refreshPanel() then draws the furnace from them. The set list is filled again separately with
// `_sets.set`, because each row's mark and number depend on `_selection`. A request sent to
// CardCtrl changes nothing here by itself; the job event brings the new state in.
class SysCardComposite : public View<> {
    void initWidget() override {
        guide().checkAppointUiGuide(sys_card_composite.name);
        _inGuide = guide().isInGuideInterval();
        // Comes before the list is built, so that the set of a job already running is in
        // `_selection` when the rows are filled and gets its mark.
        readJob();
        std::vector<std::string> captions(CardConst::BtnList.begin(), CardConst::BtnList.end());
        _sets.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 10}, "pnlSet",
                         kSetsPerRow, [this](Widget& slot, const CardSetEntry& entry, int) { fillSet(slot, entry); });
        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setTabs(captions, guard([this](int tab) { chooseClass(tab); }), 1);
        for (int tab = 1; tab <= static_cast<int>(CompositeRedDotCfg.size()); ++tab)
            addRedDot(tabs.tab(tab), RedDotId(CompositeRedDotCfg.at(static_cast<size_t>(tab - 1))));
        playEffect(kBackEffect, {.parent = &widget("nodeSelect"), .loop = true, .animation = "effect_1"});
        // Kept with autoRemove off because refreshPanel() shows and hides this one effect as the
        // status changes instead of playing it anew.
        _work = &playEffect(
            kWorkEffect, {.parent = &widget("nodeWork"), .loop = true, .animation = "effect_1", .autoRemove = false});
        // The status has to be known before showCountdown() compares against it; with a job
        // already over it is then not taken for one that has just ended.
        readTime();
        // Passes the seconds left, zero or below for a job that is over, and -1 when there is no
        // job.
        cardComposeTimeLogic(_job ? _job->endTime.orElse(0) - serverNow() : -1);
        showCountdown();
        timerRepeats(1, "countdown", [this] { showCountdown(); });
    }

    void initEventFunc() override {
        onClick("btnComposite", [this] {
            // The lock is taken last: a tap without a selection, or during a job, stops at the
            // earlier checks and does not use it up.
            if (!_selection || _job || !_pressLock.take()) return;
            ctrl<CardCtrl>().compound(_selection->compoundId, _selection->count);
        });
        onClick("btnSpeedUp", [this] { speedUp(); });
        onClick("btnGetCard", [this] {
            if (_job && _pressLock.take()) ctrl<CardCtrl>().getCard(_job->idx.orElse(0));
        });
        onClick("btnUpgrade", [] { viewMgr().showUI(pop_card_furnace_upgrade); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kCompoundHelp}); });
        CardModel& forge = model<CardModel>();
        addModelEvent(forge.EVENT_JOB, [this] { jobChanged(); });
        refreshOn(forge.EVENT_STOVE);
        // The chooser's pieces to compound.
        onUpdate<CompoundChoice>([this](const CompoundChoice& choice) {
            // While a job runs `_selection` mirrors that job, so a late answer from the chooser
            // must not replace it.
            if (_job) return;
            _selection = choice;
            selectionEffect();
            _sets.set(model<CardModel>().getCompoundConfByTypr(_class), true);
            refreshPanel();
        });
    }

    // With a job the selection is overwritten by the job's set, a missing count standing for 1.
    // Without one the selection is left alone, so pieces chosen but not yet compounded survive;
    // jobChanged() clears it when a job goes away.
    void readJob() {
        const CardJob* job = model<CardModel>().getJob();
        _job = job ? std::optional(*job) : std::nullopt;
        if (_job) _selection = CompoundChoice{*_job->compoundId, _job->count.orElse(1)};
    }

    // The status follows from the job's end and the server's clock, read anew each time.
    void readTime() { _status = compoundStatus(_job ? &*_job : nullptr, serverNow()); }

    // Runs each second as well as after job changes. With an end of 1000 and a server time of 940
    // it shows 60 seconds; at 1000 the remainder is 0 and the job counts as done. A missing end
    // time reads as 0 and so counts as done too.
    void showCountdown() {
        if (!_job) return;
        const std::int64_t remaining = _job->endTime.orElse(0) - serverNow();
        if (remaining <= 0) {
            text("txtCountdown").setString("合成完成");
            // The panel is redrawn just once, on the step to COM_SUC; later ticks find the status
            // already set and only rewrite the label.
            if (_status != STATUS::COM_SUC) {
                _status = STATUS::COM_SUC;
                refreshPanel();
            }
            return;
        }
        text("txtCountdown").setString(countdownText(remaining));
    }

    void jobChanged() {
        // Has to be noted before readJob() overwrites `_job`, since a job that is gone can be told
        // only by comparing before and after.
        const bool hadJob = _job.has_value();
        readJob();
        if (hadJob && !_job) {
            // Collected: the cards spent are gone from the list, and the slot is free.
            _selection.reset();
            _sets.set(model<CardModel>().getCompoundConfByTypr(_class), true);
            selectionEffect();
        }
        // refreshPanel() picks its buttons by `_status`, so the status is worked out first.
        readTime();
        showCountdown();
        refreshPanel();
    }

    void redraw() override { refreshPanel(); }

    // A guide that came here leaves by the forge's screen.
    void close() override {
        // The check keeps a forge screen that is already showing from being opened a second time.
        if (_inGuide && !viewMgr().findShowUI(sys_card_main.name)) viewMgr().showUI(sys_card_main);
        View::close();
    }

    void chooseClass(int cardClass) {
        _class = cardClass;
        std::vector<CardSetEntry> sets = model<CardModel>().getCompoundConfByTypr(cardClass);
        // Read here because the list is moved away below.
        widget("txtEmpty").setVisible(sets.empty());
        // A step that points into an empty class has nothing to point at.
        if (_listBuilt && sets.empty() && guide().getIsInGuide()) guide().endGuide();
        _sets.set(std::move(sets), _listBuilt);
        _listBuilt = true;
    }

    // Fills one row entry; it runs again whenever the list is set, so it writes the mark, the
    // number and the grey state in both directions.
    void fillSet(Widget& slot, const CardSetEntry& entry) {
        const GoodsId product = entry.set.id;
        const bool chosen = _selection && _selection->compoundId == product;
        ItemCell& cell = slot.get<ItemCell>("cell");
        cell.updateData({.goodsId = product, .amount = 0, .notEffect = true});
        cell.setTouchEnabled(false);
        // The chosen pieces are taken off the number: 5 craftable with 2 chosen shows 3. A
        // remainder of 1 or less shows no number.
        const Amount left = chosen ? entry.consumeNum - _selection->count : entry.consumeNum;
        cell.setNumberString(left > 1 ? std::to_string(left) : std::string());
        // Grey goes by the full craftable number and not by the remainder, so a set with all 3 of
        // 3 chosen keeps its colour.
        cell.setGray(entry.consumeNum == 0, true);
        auto& name = slot.get<Text>("txtName");
        name.setString(getGoodsName(product));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(product)));
        Widget& mark = slot.get("imgSelect");
        mark.setVisible(chosen);
        onClick(mark, [this] { tapMark(); });
        // The id is captured by value, because the tap comes after this call and its `entry`
        // reference are over.
        onClick(slot.get("pnlCell"), [this, product] { tapSet(product); });
    }

    // Three outcomes, by the number craftable at the moment of the tap: 0, or a running job, opens
    // the set's popup; 1 is chosen at once, as there is no amount to ask for; 2 or more opens the
    // amount chooser, whose answer arrives as CompoundChoice.
    void tapSet(GoodsId product) {
        const Amount craftable = model<CardModel>().countCanConsumeNum(product);
        if (craftable == 0 || _job) {
            viewMgr().showUI(pop_card_group, {.setId = product});
            return;
        }
        if (craftable == 1) {
            _selection = CompoundChoice{product, 1};
            selectionEffect();
            _sets.set(model<CardModel>().getCompoundConfByTypr(_class), true);
            refreshPanel();
            return;
        }
        viewMgr().showUI(pop_card_upamount_2, {.setId = product});
    }

    void tapMark() {
        // The mark then belongs to the job's set, and clearing it would leave the panel without
        // the set being compounded.
        if (_job) {
            viewMgr().showTip("上仙，所选择的卡片正在合成中哦！");
            return;
        }
        _selection.reset();
        _sets.set(model<CardModel>().getCompoundConfByTypr(_class), true);
        refreshPanel();
    }

    // Played once, without a loop, in the same node as the looping back effect.
    void selectionEffect() { playEffect(kBackEffect, {.parent = &widget("nodeSelect"), .animation = "effect_2"}); }

    // The price is per started unit of time. With a unit of 60 and a price of 2, 61 seconds left
    // give (61 + 59) / 60 = 2 units and cost 4; 60 seconds give 1 unit and cost 2; 0 seconds cost
    // nothing.
    GoodsAmount speedCost() const {
        const auto price = commonConfig<GoodsAmount>("compoundSpeedCost", GoodsAmount{ResType::YUANBAO, 0});
        // At least 1, as the unit is a divisor below.
        const std::int64_t unit = std::max<std::int64_t>(commonConfig<std::int64_t>("compoundSpeedTime", 60), 1);
        const std::int64_t remaining = _job ? std::max<std::int64_t>(_job->endTime.orElse(0) - serverNow(), 0) : 0;
        return {price.goodsId, price.amount * ((remaining + unit - 1) / unit)};
    }

    void speedUp() {
        // The compound and the speed-up buttons share one place: a double tap on the first does not press the second.
        if (!_job || _status != STATUS::COM_ING || _pressLock.held()) return;
        const GoodsAmount cost = speedCost();
        if (service<BuyHooks>().isShowChargeTip(cost.amount, "sys_card_composite", {})) return;
        // The id is remembered because the job may end or be replaced while the question is open;
        // the confirm button acts only if the same job is still in the slot.
        const std::int64_t idx = _job->idx.orElse(0);
        viewMgr().showUI(pop_two_btn, {.desc = fmt::format("上仙,使用一键加速将扣除 <img path={} />{},确定使用吗?",
                                                           iconMgr::getGoodsSmallIconPath(cost.goodsId), cost.amount),
                                       .title = "加速提示",
                                       .btnStr = {"再想想", "确定"},
                                       .cb2 = guard([this, idx] {
                                           if (_job && _job->idx.orElse(0) == idx) ctrl<CardCtrl>().compoundSpeed(idx);
                                       }),
                                       .textWidth = 400});
    }

    void refreshPanel() {
        const int level = model<CardModel>().getStoveLv();
        text("txtStove").setString(fmt::format("熔炉 Lv:{}", level));
        const StoveLevelRow* row = stoveLevelRow(level);
        text("txtEffect").setString(row ? row->desc : std::string());

        const CardCompoundRow* set = _selection ? config<CardCompoundRow>().find(_selection->compoundId) : nullptr;
        const bool active = set != nullptr;
        for (const std::string_view caption : {"txtAmountCap", "txtTimeCap"}) {
            text(caption).setTextColor(active ? kActiveCaption : kIdle);
        }
        for (const std::string_view value : {"txtAmount", "txtTime"}) {
            Text& label = text(value);
            label.setTextColor(active ? Color::white : kIdle);
            if (active) {
                label.enableOutline(Color::black, 2);
            } else {
                label.disableEffect();
            }
        }
        if (active) {
            text("txtAmount").setString(std::to_string(_selection->count));
            // The time of the whole order, not what is left: 300 seconds a piece and a count of 2
            // show 600. In a guide the row's `firstitem`, if present, replaces the product.
            const std::int64_t seconds = _inGuide && set->firstitem ? *set->firstitem : set->time * _selection->count;
            text("txtTime").setString(countdownText(seconds));
        } else {
            text("txtAmount").setString("???");
            text("txtTime").setString("???");
        }

        widget("imgCompositeSuc").setVisible(_status == STATUS::COM_SUC);
        widget("btnGetCard").setVisible(_status == STATUS::COM_SUC);
        // The cost is hidden once there is only collecting left, and in a guide for as long as a
        // job is there, matching the hidden speed-up button.
        widget("pnlConsume").setVisible(_status != STATUS::COM_SUC && !(_inGuide && _job));
        widget("btnComposite").setVisible(_status == STATUS::NOT_COM);
        widget("btnSpeedUp").setVisible(_status == STATUS::COM_ING && !_inGuide);
        widget("pnlSpeedUpTip").setVisible(_status == STATUS::COM_ING);
        if (Effect* work = _work.get()) work->setVisible(_status == STATUS::COM_ING);
        widget("btnComposite").setGray(!_selection, true);

        // One cost line serves two buttons: the speed-up price while the job runs, otherwise the
        // compound's own price, asked for with an empty id and a count of 1 when nothing is
        // chosen.
        const GoodsAmount cost = _status == STATUS::COM_ING
                                     ? speedCost()
                                     : CardModel::countCompoundConsume(_selection ? _selection->compoundId : GoodsId{},
                                                                       _selection ? _selection->count : 1);
        image("imgConsume").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        text("txtConsume").setString(std::to_string(cost.amount));
    }

    ListOf<CardSetEntry> _sets;
    Weak<Effect> _work;
    // A copy, so the screen can compare it with the model's next state.
    std::optional<CardJob> _job;
    std::optional<CompoundChoice> _selection;
    STATUS _status = STATUS::NOT_COM;
    int _class = 1;
    // Sampled once in initWidget(); a guide that starts or ends later does not change this
    // screen's behaviour.
    bool _inGuide = false;
    bool _listBuilt = false;
    // Shared by compounding and collecting, which take it, and by speeding up, which only looks
    // whether it is held.
    PressLock _pressLock{*this, "pressLock", 1};
};

}  // namespace

VIEW_CLASS(sys_card_composite, SysCardComposite, {.desc = "卡片合成", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
