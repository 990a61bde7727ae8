// The first and the second recharge: a pack and three disciples to choose from after a purchase; the first recharge
// adds its day rewards.
#include "engine/scene/action.h"
#include "engine/widgets/list_view.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/first_flush_demo.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/unit_config.h"
#include "game/base/windows/first_flush_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Where a tab's badge stands, in shares of its size.
constexpr Vec2 kTabBadge{0.87F, 0.8F};
// The goods that stands for the choice of a disciple, as its slot's frame.
constexpr GoodsId kChoiceGoods{100006};

// Tab 1 shows the three persons, tabs 2 to 4 one disciple each, and tab 5 the day rewards. The
// window without days stops at tab 4.
constexpr int kDayTab = 5;
// The configuration row that holds both the pack's goods and the list of disciples.
constexpr int kPackRow = 1;
constexpr std::array<std::string_view, 3> kPackColumns{"reward1", "reward2", "reward3"};

// What tells the two recharges apart.
struct FlushKind {
    int actId = 0;
    // Besides the days' tab this decides on the demo buttons, the picture names, the badge's
    // button and the close hook.
    bool hasDays = false;
};

// Declared ahead because the window's close hooks name them before they are defined.
void leaveFirst();
void leaveSecond();

// The window shared by both recharges. The activity's event leads to `redraw`, which reads the
// configuration again and redraws the current tab, the lower panel and the persons. `flushStage`
// drives the main button: 0 leads to the recharge, 1 to the choice of a disciple, and 2 means the
// choice has been made.
class FlushWindow : public View<> {
protected:
    explicit FlushWindow(const FlushKind& kind) : _kind(kind) {}

private:
    void initWidget() override {
        auto& choice = child<ItemCell>("choiceCell");
        choice.show({kChoiceGoods, 0});
        // Only the frame of the goods is wanted, so its icon is hidden after `show` has filled the
        // cell.
        choice.getIcon().setVisible(false);
        // The demo buttons of the overview pulse for as long as the window stands.
        for (int person = 1; _kind.hasDays && person <= 3; ++person) {
            widget(fmt::format("btnPlay{}", person))
                .runAction(act::repeatForever(act::sequence(act::scaleTo(1, 0.8F), act::scaleTo(1, 1))));
        }
        if (_kind.hasDays) {
            _days.create(*this,
                         {.parent = &widget("pnlRewardContent"), .cell = &widget("pnlRewardItem"), .interval = 6},
                         [this](TableViewCell& row, const FlushDay& day, int) { fillDay(row, day); });
        }
        if (_kind.hasDays) {
            addCloseHook([] { leaveFirst(); });
        } else {
            addCloseHook([] { leaveSecond(); });
        }
    }

    // The days' tab is the last one, so leaving it out keeps the numbers of the others: 5 tabs
    // with days, 4 without.
    int tabs() const { return _kind.hasDays ? kDayTab : kDayTab - 1; }

    void initEventFunc() override {
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, _kind.actId}));
        for (int tab = 1; tab <= tabs(); ++tab) onClick(fmt::format("btnMenu{}", tab), [this, tab] { choose(tab); });
        for (int person = 1; person <= 3; ++person) {
            // Person 1 is shown on tab 2, so each person's tab is its number and one more.
            onClick(fmt::format("imgRoleMask{}", person), [this, person] { choose(person + 1); });
        }
        if (_kind.hasDays) {
            for (int person = 1; person <= 3; ++person) {
                onClick(fmt::format("btnPlay{}", person), [this, person] { play(person); });
                onClick(fmt::format("btnPlay1{}", person), [this, person] { play(person); });
            }
            // On the showcase tabs 2 to 4 this gives the persons 1 to 3; the 0 or 4 of the other
            // tabs is refused by `play`.
            onClick("btnPlay", [this] { play(_tab - 1); });
        }
        onClick("btnRechargeOrPick", [this] { pressMain(); });
        onClick("btnChoice", [this] { viewMgr().showUI(pop_libao_detail, {.goods = disciples()}); });
    }

    // The tabs carry the main-screen button's badges: the choice on the pack's and showcases' tabs, the day rewards on
    // the days' tab.
    void initRedDot() override {
        View::initRedDot();
        const int id = redDots().idOf(sys_main.name, _kind.hasDays ? "btnShouChong" : "btnErCi");
        for (int tab = 1; tab <= tabs(); ++tab) {
            Button& menu = button(fmt::format("btnMenu{}", tab));
            menu.attachment<BadgeOptions>().redPos = kTabBadge;
            // Sub-dot 2 belongs to the day rewards and sub-dot 1 to the choice of a disciple.
            addRedDot(menu, subDotId(id, tab == kDayTab ? 2 : 1));
        }
    }

    // Null when the activity has no state. It is looked up on each call, so no pointer is kept
    // across an update of the model.
    const ActivityState* state() const { return model<ActivityModel>().getDailyDataById(_kind.actId); }

    // The order matters: the position in this list ties together a person, its tab, its showcase
    // and the number sent as the choice. Without the pack's row the list is empty.
    std::vector<GoodsId> disciples() const {
        std::vector<GoodsId> goods;
        if (const ActivityConfRow* pack = _conf.row(kPackRow)) {
            for (const std::int64_t id : (*pack)["disciples"].numbers()) goods.emplace_back(id);
        }
        return goods;
    }

    void redraw() override {
        // The configuration has to be read before anything is drawn, since all the drawing below
        // goes by `_conf`.
        _conf = model<ActivityModel>().getActConfigById(_kind.actId);
        // Chooses the current tab again, so a refresh updates its contents without moving the
        // player to another one.
        choose(_tab);
        drawDown();
        drawPersons();
        updateRedDot();
        // The entrance plays once, on the first redraw, and only after `drawPersons` has settled
        // which persons are visible.
        if (!_entered) {
            _entered = true;
            enter();
        }
    }

    // The first and third persons come out from behind the second; then the lower panel fades in, and the choice
    // cell lights up once it has.
    void enter() {
        // The third person is visible only when three disciples are offered; with fewer the
        // persons simply stand in their places.
        if (widget("pnlPerson3").isVisible()) {
            const Vec2 middle = widget("pnlPerson2").getPosition();
            for (const std::string_view side : {"pnlPerson1", "pnlPerson3"}) {
                Widget& person = widget(side);
                // The place from the layout is read before the person is moved to the middle, as
                // it is where the movement has to end.
                const Vec2 own = person.getPosition();
                person.setPosition(middle);
                person.runAction(act::moveTo(0.4, own));
            }
        }
        Widget& down = widget("pnlDown");
        down.setOpacity(0);
        // The delay equals the 0.4 that the persons take to move, so the panel starts to appear
        // when they have arrived.
        down.runAction(act::sequence(act::delay(0.4), act::fadeIn(0.3),
                                     act::call(guard([this] { child<ItemCell>("choiceCell").addEffect(); }))));
    }

    // Shows the panels of one tab and hides the others. It serves both a press and a redraw, so
    // calling it again for the same tab must do no harm.
    void choose(int tab) {
        _tab = tab;
        const bool persons = tab == 1;
        const bool detail = tab >= 2 && tab <= 4;
        widget("pnlMid").setVisible(persons);
        widget("pnlMidDetail").setVisible(detail);
        widget("pnlDown").setVisible(tab != kDayTab);
        // Asked for only in the window with days, the only one that fills such a list.
        if (_kind.hasDays) widget("pnlGetReward").setVisible(tab == kDayTab);
        for (int each = 1; each <= tabs(); ++each) button(fmt::format("btnMenu{}", each)).setSelected(each == tab);
        // Tabs 2 to 4 become the indexes 0 to 2 into the offered disciples.
        if (detail) drawShowcase(tab - 2);
        // The days are filled only while their tab is shown; choosing the tab later fills them
        // from the state of that moment.
        if (_kind.hasDays && tab == kDayTab) _days.set(flushDays(_conf, state()), true);
    }

    // A demo battle of the disciple at `position`, one at a time.
    void play(int position) {
        // The range is checked before the lock is taken, so a refused position does not hold up
        // the next demo.
        if (position < 1 || position > 3 || !_playLock.take()) return;
        playFirstFlushDemo(position);
    }

    void drawPersons() {
        const std::vector<GoodsId> offered = disciples();
        for (int person = 1; person <= 3; ++person) {
            const bool has = person <= std::ssize(offered);
            widget(fmt::format("pnlPerson{}", person)).setVisible(has);
            if (!has) continue;
            Widget& place = widget(fmt::format("pnlPerson{}", person));
            child<DiscipleFigure>(place, "figure").showGoods(offered[person - 1]);
            text(place, "txtName").setString(getGoodsName(offered[person - 1]));
            // The disciple's tab carries its name, so person 1 names the second menu button.
            button(fmt::format("btnMenu{}", person + 1)).setTitleText(getGoodsName(offered[person - 1]));
        }
    }

    // What a disciple on offer is, shown on its own tab: its skills, its combination and who it combines with, and
    // its introduction, fading in one after another the first time.
    void drawShowcase(int index) {
        const std::vector<GoodsId> offered = disciples();
        // With fewer disciples than showcase tabs the panel keeps what it last showed.
        if (index >= std::ssize(offered)) return;
        const GoodsId goods = offered[index];
        auto& list = get<ListView>("vmRoleDes");
        // The panels are built anew from the templates each time, so those of the disciple shown
        // before have to go first.
        list.removeAllItems();
        const std::string_view prefix = _kind.hasDays ? "scsl" : "eccz";
        const int firstName = _kind.hasDays ? 4 : 9;
        const int firstPlace = _kind.hasDays ? 8 : 12;
        // The pictures are numbered in the order of the disciples. For index 1 the first recharge
        // takes scsl_0005 as the name and scsl_0009 as the place, the second eccz_0010 and
        // eccz_0013.
        image("imgRoleName")
            .loadTexture(fmt::format("res/csbimages/activity/{}_{:04d}.png", prefix, firstName + index));
        image("imgRoleLocation")
            .loadTexture(fmt::format("res/csbimages/activity/{}_{:04d}.png", prefix, firstPlace + index));
        child<DiscipleFigure>("detailFigure").showGoods(goods);
        const DiscipleAttrRow* attr = getDiscipleAttrConf(goods);
        // Remembered for each disciple for as long as the window lives, so the fading plays once
        // per showcase and not again on a redraw.
        const bool first = !_shownOnce[index];
        _shownOnce[index] = true;
        std::vector<Widget*> panels;
        // The panel it pointed to went with the list's old items; it stays null for a disciple
        // without a combination.
        _partners = nullptr;
        // A disciple without attributes, or with a skill that has no row, gets no panel for that
        // skill, but its introduction is still shown.
        if (const SkillRow* spirit = attr ? config<SkillRow>().find(attr->spiritSkill) : nullptr) {
            Widget& panel = list.pushBackClone(widget("pnlZhaoshiDes"));
            text(panel, "txtZhaoshiName").setString(spirit->name);
            text(panel, "txtZhaoshiRange").setString(spirit->rangeDesc);
            text(panel, "txtZhaoshiPower").setString(std::to_string(spirit->power));
            std::string description = spirit->des;
            // Here the buffs go on new lines of plain text; the combination's panel below is rich
            // text and needs its own line break tag.
            for (const int buff : spirit->buffDescId) description += "\n" + buffText(buff);
            text(panel, "txtZhaoshiDes").setString(description);
            panels.push_back(&panel);
        }
        if (const SkillRow* combined = attr ? config<SkillRow>().find(attr->combinationSkill) : nullptr) {
            Widget& panel = list.pushBackClone(widget("pnlHeBiDes"));
            text(panel, "txtHebiName").setString(combined->name);
            text(panel, "txtHebiRange").setString(combined->rangeDesc);
            text(panel, "txtHebiPower").setString(std::to_string(combined->power));
            std::string description = combined->des;
            for (const int buff : combined->buffDescId) description += "<br/>" + buffText(buff);
            // The whole description is wrapped in one font tag, so the tags inside it are read as
            // markup too.
            child<RichText>(panel, "txtHebiDes")
                .setString(fillText("<font size=16 color=#FBF4B4 outline=#000000,2>$1</font>", description));
            drawPartners(panel, goods, attr->combineDisciple);
            _partners = &panel;
            panels.push_back(&panel);
        }
        Widget& intro = list.pushBackClone(widget("pnlJianjieDes"));
        const GoodsRow* row = config<GoodsRow>().find(goods);
        // Goods without a configuration row get an empty introduction, which also clears the
        // template's text.
        text(intro, "txtDesDaoyou").setString(row ? row->desc : "");
        panels.push_back(&intro);
        list.jumpToTop();
        // On a later visit the panels stand at once, and the partners' cells light up without
        // waiting.
        if (!first) return glowPartners(_partners.get());
        // Each panel fades in 0.3 s after the one before; the partners' cells light up as their panel starts to.
        double delay = 0;
        // With three panels the fades start at 0, 0.3 and 0.6 s, and the last one ends at 0.9 s.
        for (Widget* panel : panels) {
            panel->setOpacity(0);
            const bool partners = _partners == panel;
            // The panel is held weakly, because choosing another tab clears the list and may take
            // the panel away while its turn is still to come.
            panel->runAction(act::sequence(act::delay(delay),
                                           act::call(guard([this, partners, weak = Weak<Widget>(*panel)] {
                                               if (partners && weak) glowPartners(weak.get());
                                           })),
                                           act::fadeIn(0.3)));
            delay += 0.3;
        }
    }

    void glowPartners(Widget* panel) {
        // Null stands for a showcase without a combination, so callers can pass `_partners` as it
        // is.
        if (!panel) return;
        child<ItemCell>(*panel, "imgRole1").addEffect();
        // The second cell is hidden when nobody else takes part, and a hidden cell gets no effect.
        if (widget(*panel, "imgRole2").isVisible()) child<ItemCell>(*panel, "imgRole2").addEffect();
    }

    // The cells of who takes part in a combination: the one shown first, then the others after the plus.
    void drawPartners(Widget& panel, GoodsId shown, const std::vector<GoodsId>& partners) {
        auto& own = child<ItemCell>(panel, "imgRole1");
        auto& other = child<ItemCell>(panel, "imgRole2");
        own.showGoods(shown);
        bool hasOther = false;
        for (const GoodsId partner : partners) {
            // The configured list may name the shown disciple as well, who already has the first
            // cell. With A shown and the partners A, B and C, B takes the second cell and C a copy
            // of it.
            if (partner == shown) continue;
            if (!hasOther) {
                other.showGoods(partner);
                hasOther = true;
                continue;
            }
            // The copy is made from an ItemCell, which is why the cast to that type holds.
            static_cast<ItemCell&>(other.cloneInto(widget(panel, "pnlRoles"))).showGoods(partner);
        }
        // The second cell and the plus appear together, so a combination with no other partner
        // shows one cell alone.
        other.setVisible(hasOther);
        widget(panel, "imgJiaHao").setVisible(hasOther);
    }

    // A buff without a row gives an empty text, so the description still gets its line break but
    // no words.
    static std::string buffText(int buffId) {
        const BuffDescRow* buff = config<BuffDescRow>().find(buffId);
        return buff ? buff->desc : std::string();
    }

    void drawDown() {
        text("txtMoney").setString(numberText(_conf.general().number("extraData")));
        const std::int64_t stage = flushStage(state());
        // Once the disciple is chosen the button gives way to the mark for a taken reward; before
        // that its picture tells recharging from choosing.
        widget("btnRechargeOrPick").setVisible(stage != 2);
        widget("ImgRecharge").setVisible(stage == 0);
        widget("imgPick").setVisible(stage == 1);
        widget("imgGeted").setVisible(stage == 2);
        const ActivityConfRow* pack = _conf.row(kPackRow);
        for (size_t slot = 0; slot < kPackColumns.size(); ++slot) {
            auto& cell = child<ItemCell>(fmt::format("pnlItem{}", slot + 1));
            const std::string count = fmt::format("count{}", slot + 1);
            // A missing row or an unused column hides the slot, so a pack may hold fewer than
            // three goods.
            const bool has = pack && pack->has(kPackColumns[slot]);
            cell.setVisible(has);
            // The column and its count share a number: slot 0 shows `reward1` with `count1` in
            // `pnlItem1`.
            if (has) cell.show({GoodsId(pack->number(kPackColumns[slot])), pack->number(count)});
        }
    }

    void pressMain() {
        // Read at the press and not taken from the last drawing, so the press follows the model's
        // present state. Stage 2 does nothing.
        const std::int64_t stage = flushStage(state());
        if (stage == 0) {
            viewMgr().showUI(sys_recharge, {});
        } else if (stage == 1) {
            // No sub-id is passed, so the popup sends only the activity and the chosen position.
            viewMgr().showUI(pop_first_flush, {.actId = _kind.actId, .disciple = disciples()});
        }
    }

    void fillDay(TableViewCell& row, const FlushDay& day) {
        const ActivityConfRow* conf = _conf.row(day.subId);
        if (!conf) return;
        // The number of all day rewards, for a progress such as 2/7.
        const size_t total = flushDays(_conf, state()).size();
        row.text("txtDes").setString(conf->text("desc"));
        row.text("txtDesJindu").setString(fmt::format("{}/{}", day.day, total));
        row.get<ItemCell>("item").show({GoodsId(conf->number("reward1")), conf->number("count1")});
        row.widget("imageUsed").setVisible(day.claimed);
        Button& claim = row.button("btn_get");
        claim.setVisible(!day.claimed);
        claim.setGray(!day.claimable);
        // The handler outlives this call, so it takes copies of the day's values and no reference
        // to the day.
        const int subId = day.subId;
        const bool claimable = day.claimable;
        row.onClick("btn_get", [this, subId, claimable] {
            // A gray button still takes the press, to say why nothing can be claimed; this comes
            // before the lock, which is kept for real claims.
            if (!claimable) return viewMgr().showTip("需要完成任务才能领取哦");
            if (!_claimLock.take()) return;
            // The day's sub-id travels in the extra data, while the request's own sub-id stays
            // unset.
            ctrl<ActivityCtrl>().reqOperate({.actId = kFirstFlushAct, .extraData = std::vector<std::int64_t>{subId}});
        });
    }

    const FlushKind _kind;
    ActConfView _conf;
    ListOf<FlushDay> _days;
    // Survives each redraw, which is how a refresh comes back to the tab the player was on.
    int _tab = 1;
    bool _entered = false;
    PressLock _claimLock{*this, "claim", 0.5};
    PressLock _playLock{*this, "play", 1};
    // Indexed like the showcases, from 0 to 2.
    std::array<bool, 3> _shownOnce{};
    // The combination panel of the showcase shown, which the list owns.
    Weak<Widget> _partners;
};

// Everything taken: the main screen's button goes with the activity's state.
void leaveFirst() {
    ActivityModel& acts = model<ActivityModel>();
    const ActivityState* current = acts.getDailyDataById(kFirstFlushAct);
    // A missing state leaves nothing to clear, and below stage 2 the disciple is still to be
    // chosen, so the button has to stay.
    if (!current || flushStage(current) != 2) return;
    // The sub-states are counted against the configured days: with 7 days, 6 sub-states keep the
    // activity and the seventh lets it go.
    if (current->subList->size() == flushDays(acts.getActConfigById(kFirstFlushAct), current).size()) {
        acts.cleardAilyData(kFirstFlushAct);
    }
}

// The disciple chosen: the button goes at once.
void leaveSecond() {
    ActivityModel& acts = model<ActivityModel>();
    // There are no days to wait for here, so the stage alone decides.
    if (flushStage(acts.getDailyDataById(kSecondFlushAct)) == 2) acts.cleardAilyData(kSecondFlushAct);
}

// The first recharge, with the day rewards and the demo battles.
class SysDailyFirstFlush : public FlushWindow {
public:
    SysDailyFirstFlush() : FlushWindow({.actId = kFirstFlushAct, .hasDays = true}) {}
};

class SysDailySecondFlush : public FlushWindow {
public:
    // `hasDays` keeps its default of false, which leaves out the days' tab and the demos.
    SysDailySecondFlush() : FlushWindow({.actId = kSecondFlushAct}) {}
};

}  // namespace

VIEW_CLASS(sys_daily_first_flush, SysDailyFirstFlush, {.desc = "首充", .wtype = VC::SYSTEM})
VIEW_CLASS(sys_daily_second_flush, SysDailySecondFlush, {.desc = "再充", .wtype = VC::SYSTEM})

}  // namespace cloudstep
