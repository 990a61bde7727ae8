// The new-server celebration's seven days: the tasks of the current day, the last day's login reward with its
// choice of disciples, and seven chests that open one after another as whole days are done.
#include "engine/scene/action.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/limited/seven_day_new.h"
#include "game/base/goods/goods_info.h"
#include "game/base/task_config.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSevendayNewCentreEffect = 5401;
constexpr int kSevendayNewTabEffect = 5402;
constexpr int kStripCells = 4;  // A reward strip scrolls past this many.
constexpr GoodsId kSevendayNewPainting{350008};
constexpr std::string_view kDayImages = "res/csbimages/activitynew/newsever/";

enum class SevendayNewFace { chest, choice, preview };

// A day's title picture: days 1 to 7 unselected, then days 1 to 6 selected and the last day's own.
std::string dayTitleImage(int day, bool selected) {
    // Day 3 gives 9 + 3, so picture 0012, and 16 + 3, so 0019, once selected. The selected last
    // day breaks the run and takes 0043, so a new picture set has to keep all three cases.
    int picture = 9 + day;
    if (selected) picture = day < kSevenNewDays ? 16 + day : 43;
    return fmt::format("{}qitianfengs_{:04}.png", kDayImages, picture);
}

// The selected tab's glow; the first and third days swap theirs.
std::string tabGlow(int day) {
    // Day 1 plays effect_3 and day 3 plays effect_1; day 5 plays its own effect_5.
    const int animation = day == 1 ? 3 : day == 3 ? 1 : day;
    return fmt::format("effect_{}", animation);
}

void blinkSevendayNew(Node& node) {
    // showPanel() calls this for the same tip text each time it runs, so the old endless loop is
    // stopped first; otherwise two loops would drive one opacity. Starting from 0 lets the first
    // fade-in begin from nothing.
    node.stopAllActions();
    node.setOpacity(0);
    node.runAction(act::repeatForever(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1))));
}

// The page draws from a snapshot: load() copies the server's progress into _progress and counts
// the current day into _today, and the draw methods read those two. A day tap redraws only the
// tabs and the list, while redraw() takes a new snapshot first. One reward panel serves three
// faces, with _face deciding what its shared buttons show and do. Claims from rows, chests and the
// panel all end in claim(), which sends a request and leaves the snapshot as it is.
class UnitSevendayNew : public View<CelebrationPageArgs> {
    void initWidget() override {
        playEffect(kSevendayNewCentreEffect, {.parent = &widget("nodeEffect"), .loop = true});
        image("imgShowcase").loadTexture(ActivityModel::getDiscipleIcon(kSevendayNewPainting));
        blinkSevendayNew(widget("btnShowcase"));
        // showEnded() shows pnlEvent only while this panel is hidden, so the panel has to start
        // hidden for a later redraw() to bring up the page.
        widget("pnlReward").setVisible(false);
        // Called once by hand so that the countdown has its text before the timer's first tick.
        tickClock();
        timerRepeats(1, "clock", [this] { tickClock(); });
        load();
        // Has to follow load(), which fills _progress. Apart from here only tapDay() sets the
        // selection, so a redraw keeps the day the player was looking at.
        _selected = _progress.today;
        drawTabBadge();
    }

    void initEventFunc() override {
        onClick("btnTag2", [] { viewMgr().updateData(sys_new_sever_celebration.name, CelebrationSelectPage{2}); });
        for (int day = 1; day <= kSevenNewDays; ++day) {
            onClick(fmt::format("btnDay{}", day), [this, day] { tapDay(day); });
            onClick(fmt::format("btnChest{}", day), [this, day] { tapChest(day); });
        }
        onClick("btnShowcase", [this] { showPanel(SevendayNewFace::preview); });
        onClick("btnPanelClose", [this] { hidePanel(); });
        onClick("pnlRewardMask", [this] { hidePanel(); });
        onClick("btnPanelOk", [this] { hidePanel(); });
        onClick("btnPanelGet", [this] { getFromPanel(); });
        for (int choice = 1; choice <= 3; ++choice) {
            child<CheckBox>(fmt::format("checkBox{}", choice)).onEvent(guard([this, choice](bool) {
                // The box's reported state is ignored: whichever box was touched becomes the
                // choice, and drawChoice() then sets all three ticks to match.
                _choice = choice;
                drawChoice();
            }));
        }
        onUpdate<CelebrationRedDot>([this](const CelebrationRedDot&) { drawTabBadge(); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kSevenDayNew}),
                  model<ActivityModel>().EVENT_LIMIT_MAIN);
    }

    void redraw() override {
        load();
        // After the end nothing below runs, so the days, chests and red dot are not refreshed any
        // more.
        if (showEnded()) return;
        drawAll();
        // An open chest face shows the chest's state and the day's count, so it is drawn again
        // from the new snapshot. The choice and preview faces stay as they are.
        if (widget("pnlReward").isVisible() && _face == SevendayNewFace::chest) showPanel(SevendayNewFace::chest);
        updateRedDot();
    }

    // The page stays until the celebration closes; once the days are over it offers nothing.
    bool showEnded() {
        const std::optional<std::int64_t> end = model<ActivityModel>().getActConfigById(kSevenDayNew).eTime;
        // A missing end time counts as ended, and so does an end equal to the present second.
        _ended = !end || *end <= serverTime().getTime();
        widget("txtEnded").setVisible(_ended);
        // The panel is hidden before the next line reads its visibility. While the event runs, an
        // open panel keeps pnlEvent hidden through a redraw.
        if (_ended) widget("pnlReward").setVisible(false);
        widget("pnlEvent").setVisible(!_ended && !widget("pnlReward").isVisible());
        return _ended;
    }

    void load() {
        _progress = SevenNewProgress::of(model<ActivityModel>().getLimitDataById(kSevenDayNew));
        const int today = _progress.today;
        // A current day beyond the configured titles gets an empty list here and empty rows below,
        // because dayRow() would throw for it.
        const std::vector<int> listed =
            today <= std::ssize(args().title) ? sevenNewDayList(dayRow(today)) : std::vector<int>{};
        _today = sevenNewCount(
            listed, today <= std::ssize(args().title) ? sevenNewDayRows(dayRow(today)) : std::vector<SevenNewRow>{},
            _progress.marks, chestRow(today));
    }

    // Days count from 1 and the vector from 0. at() throws for a day without a title, so callers
    // compare the day with the size of title first.
    int dayRow(int day) const { return args().title.at(static_cast<std::size_t>(day - 1)); }
    std::optional<int> chestRow(int chest) const {
        // Unlike dayRow(), a chest number out of range is an ordinary answer here: callers take
        // nullopt as a chest to hide, ignore or treat as closed.
        if (chest < 1 || chest > std::ssize(args().treasure)) return std::nullopt;
        return args().treasure[static_cast<std::size_t>(chest - 1)];
    }

    void drawAll() {
        drawDays();
        listDay();
        drawChests();
    }

    // The clock runs to the coming midnight and on into the next day.
    void tickClock() {
        const std::int64_t now = serverTime().getTime();
        text("txtTime").setString(countdownText(nextMidnight(now) - now));
        if (!_ended) {
            // The page closes itself on the tick that reaches the end, without waiting for an
            // event from the model. Once _ended is set this lookup is skipped and only the
            // countdown goes on.
            const std::optional<std::int64_t> end = model<ActivityModel>().getActConfigById(kSevenDayNew).eTime;
            if (end && *end <= now) showEnded();
        }
    }

    void drawTabBadge() {
        Widget& tab = widget("btnTag2");
        const RedDot* road = redDots().getRedDotModelByUIName("sys_main", "btnCelebration2");
        // A missing red dot model leaves the badge dark; the badge sits at the tab's far corner,
        // at its full width and height.
        showRedDian(tab, road && road->getVisible(), Vec2{tab.getContentSize().width, tab.getContentSize().height});
    }

    void drawDays() {
        const int today = _progress.today;
        // Held for the whole loop, since each `row` below is an iterator into this table.
        const SharedActRows rows = localActRows(kSevenDayNew);
        for (int day = 1; day <= kSevenNewDays; ++day) {
            Button& tab = get<Button>(fmt::format("btnDay{}", day));
            const bool selected = day == _selected;
            const bool past = day < today;
            const bool coming = day > today;
            // Only the selected tab stops taking touches. Coming days stay tappable although
            // veiled, so that tapDay() can tell the player why they are refused. With today at 3,
            // days 1 and 2 are gray and days 4 to 7 locked.
            tab.setTouchEnabled(!selected);
            tab.setGray(past);
            widget(tab, "imgSelect").setVisible(selected);
            image(tab, "imgTitle").loadTexture(dayTitleImage(day, selected));
            // The size is tested before dayRow() runs, so a day without a title ends up as an
            // unknown row, with neither icon nor description.
            const auto row = day <= std::ssize(args().title) ? rows->find(dayRow(day)) : rows->end();
            const bool known = row != rows->end();
            Image& icon = image(tab, "imgIcon");
            icon.setVisible(!coming && known && row->second.has("icon"));
            // The visibility just set already includes `known`, so the iterator is read only when
            // it points at a row.
            if (icon.isVisible()) icon.loadTexture(actIconPath("res/csbimages/main_icon/", row->second["icon"], 0));
            Text& desc = text(tab, "txtDesc");
            desc.setVisible(!coming && known);
            desc.setString(known ? row->second.text("desc") : std::string());
            desc.setTextColor(Color::hex(past ? 0x454545 : 0xC76027));
            widget(tab, "imgLock").setVisible(coming);
            widget(tab, "pnlVeil").setVisible(coming);
            // A glow is made when its tab is first selected, and again if the weak handle has lost
            // it. Afterwards it is only shown or hidden, which also puts out the glow of the tab
            // just left.
            if (selected && !_glows[static_cast<std::size_t>(day - 1)].get()) {
                _glows[static_cast<std::size_t>(day - 1)] =
                    playEffect(kSevendayNewTabEffect, {.parent = &tab, .loop = true, .animation = tabGlow(day)});
            }
            if (Effect* glow = _glows[static_cast<std::size_t>(day - 1)].get()) glow->setVisible(selected);
        }
    }

    void tapDay(int day) {
        // An empty text means the day may be opened; any other is shown as a tip and the selection
        // stays.
        if (const std::string refusal = sevenNewDayRefusal(day, _progress.today); !refusal.empty())
            return viewMgr().showTip(refusal);
        _selected = day;
        // The chests do not depend on the selected day, so they are not redrawn.
        drawDays();
        listDay();
        updateRedDot();
    }

    // Each day's list is made the first time the day is chosen; only the chosen one shows.
    void listDay() {
        for (int day = 1; day <= kSevenNewDays; ++day)
            widget(fmt::format("pnlDayList{}", day)).setVisible(day == _selected);
        // The other days' panels are already hidden by now, so a day without a title shows an
        // empty page instead of throwing in dayRow().
        if (_selected > std::ssize(args().title)) return;
        ListOf<SevenNewRow>& list = _lists[static_cast<std::size_t>(_selected - 1)];
        if (!_made[static_cast<std::size_t>(_selected - 1)]) {
            _made[static_cast<std::size_t>(_selected - 1)] = true;
            list.create(*this,
                        {.parent = &widget(fmt::format("pnlDayList{}", _selected)),
                         .cell = &widget("pnlRow"),
                         .interval = 6,
                         .playAnim = false},
                        [this](TableViewCell& cell, const SevenNewRow& row, int) { fillRow(cell, row); });
        }
        // Runs on every call, not just the first, so that claimed and claimable rows are put in
        // order by the latest marks.
        list.set(orderSevenNewRows(sevenNewDayRows(dayRow(_selected)), _progress.marks), true);
    }

    // Every widget is set both ways, shown or hidden, so a cell filled before for another row
    // keeps nothing of it.
    void fillRow(TableViewCell& cell, const SevenNewRow& listed) {
        const SharedActRows rows = localActRows(kSevenDayNew);
        // at() throws for an unknown sub-id, so each row put in the list has to exist in this
        // local table.
        const ActivityConfRow& row = rows->at(listed.subId);
        const RoadMarks& marks = _progress.marks;
        const bool choice = listed.kind == SevenNewRow::Kind::choice;
        const bool claimed = sevenNewClaimed(listed, marks);
        cell.text("txtDesc").setString(row.text("desc"));
        std::string progress;
        const auto sub = marks.subs.find(listed.subId);
        // The login choice shows no count. For the others, num 3 and targetNum 5 give "(3/5)", and
        // a row without progress from the server hides the text.
        if (!choice && sub != marks.subs.end() && sub->second.progress.has())
            progress = fmt::format("({}/{})", *sub->second.progress->num, *sub->second.progress->targetNum);
        cell.widget("txtProgress").setVisible(!progress.empty());
        cell.text("txtProgress").setString(progress);
        GoodsAmounts goods = choice ? GoodsAmounts{} : row.rewardColumns(8);
        if (choice) {
            for (const std::int64_t disciple : row["disciples"].numbers()) goods.push_back({GoodsId(disciple), 1});
        }
        cell.get<RewardRow>("rewards").setGoods(goods);
        ScrollView& strip = cell.get<ScrollView>("svRewards");
        // Four goods stand still and a fifth makes the strip scroll. The jump to the left drops
        // any offset left from the cell's earlier contents.
        strip.setScrollEnabled(std::ssize(goods) > kStripCells);
        strip.jumpToLeft();
        // A choice row needs only to be unclaimed, so it shows either the done mark or btnGet and
        // never btnGo. Other rows follow the server's marks.
        const bool claimable = choice ? !claimed : marks.claimable(listed.subId);
        cell.widget("imgDone").setVisible(claimed);
        cell.widget("btnGet").setVisible(claimable);
        cell.widget("btnGo").setVisible(!claimed && !claimable);
        // Choice rows have no condition to look up. Without a condition the jump stays empty and a
        // tap on btnGo does nothing.
        const TaskConditionRow* condition =
            choice ? nullptr : config<TaskConditionRow>().find(static_cast<int>(row.number("extraData")));
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        cell.onClick("btnGo", [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
        // Copied because the handler runs long after the reference `listed` has gone.
        const int subId = listed.subId;
        cell.onClick("btnGet", [this, subId, choice] {
            // The choice needs a disciple first, so it goes through the panel, and getFromPanel()
            // sends the claim.
            if (choice) return showPanel(SevendayNewFace::choice);
            claim(subId);
        });
    }

    SevenNewChest chestState(int chest) const {
        const std::optional<int> row = chestRow(chest);
        return row ? sevenNewChest(chest, *row, _progress, _today) : SevenNewChest::closed;
    }

    void drawChests() {
        const SharedActRows rows = localActRows(kSevenDayNew);
        for (int chest = 1; chest <= kSevenNewDays; ++chest) {
            Widget& button = widget(fmt::format("btnChest{}", chest));
            const std::optional<int> subId = chestRow(chest);
            button.setVisible(subId.has_value());
            // A chest without a configured row is hidden and skipped, so its state and picture are
            // never asked for.
            if (!subId) continue;
            const auto row = rows->find(*subId);
            text(button, "txtNum")
                .setString(row == rows->end() ? std::string() : numberText(row->second.number("params")));
            const SevenNewChest state = chestState(chest);
            const ChestState look = state == SevenNewChest::opened      ? ChestState::claimed
                                    : state == SevenNewChest::claimable ? ChestState::claimable
                                                                        : ChestState::locked;
            image(button, "imgChest").loadTexture(chestImage(sevenNewChestLook(chest), look));
            const Size size = button.getContentSize();
            // The dot sits at 80% of each side: on a button of 100 by 100 it goes to (80, 80).
            showRedDian(button, state == SevenNewChest::claimable, Vec2{size.width * 0.8f, size.height * 0.8f});
        }
        child<LoadingBar>("barChest").setPercent(static_cast<float>(sevenNewBar(_progress.opened, _today.percent)));
    }

    void tapChest(int chest) {
        const std::optional<int> subId = chestRow(chest);
        if (!subId) return;
        // A claimable chest is claimed at once without the panel. Any other is remembered in
        // _chest, which drawChestFace() and getFromPanel() read.
        if (chestState(chest) == SevenNewChest::claimable) return claim(*subId);
        _chest = chest;
        showPanel(SevendayNewFace::chest);
    }

    void showPanel(SevendayNewFace face) {
        // Set before any drawing, because drawChoiceFace() and drawChoice() read the face from the
        // field.
        _face = face;
        widget("pnlReward").setVisible(true);
        widget("pnlEvent").setVisible(false);
        // Indexed by the face's enum value, so the tips must keep the order chest, choice,
        // preview.
        static constexpr std::array<std::string_view, 3> kTips{
            "完成当日全部任务，开启宝箱领取丰厚奖励", "服务器7天内登录，任选一位道友", "七日登录，可任选一位道友"};
        text("txtTips").setString(std::string(kTips[static_cast<std::size_t>(face)]));
        blinkSevendayNew(widget("txtTips"));
        image("imgPainting").loadTexture(ActivityModel::getDiscipleIcon(kSevendayNewPainting));
        widget("pnlChestFace").setVisible(face == SevendayNewFace::chest);
        widget("pnlChoiceFace").setVisible(face != SevendayNewFace::chest);
        if (face == SevendayNewFace::chest) return drawChestFace();
        drawChoiceFace();
    }

    void drawChestFace() {
        const SharedActRows rows = localActRows(kSevenDayNew);
        const std::optional<int> subId = chestRow(_chest);
        const auto row = subId ? rows->find(*subId) : rows->end();
        child<RewardRow>("chestRewards").setGoods(row == rows->end() ? GoodsAmounts{} : row->second.rewardColumns(2));
        const SevenNewChest state = chestState(_chest);
        Text& count = text("txtChestCount");
        // The count belongs to the current day, so it shows only on the next chest in line while
        // that is still closed: with 2 opened, only chest 3 shows it.
        count.setVisible(_chest == _progress.opened + 1 && state != SevenNewChest::claimable &&
                         state != SevenNewChest::opened);
        count.setString(fmt::format("{}/{}", _today.done, _today.all));
        Button& panelGet = get<Button>("btnPanelGet");
        panelGet.setVisible(state == SevenNewChest::claimable);
        // The choice face shares this button and may have left it gray and untouchable, so both
        // are reset.
        panelGet.setGray(false);
        panelGet.setTouchEnabled(true);
        widget("imgPanelDone").setVisible(state == SevenNewChest::opened);
        widget("btnPanelOk").setVisible(state == SevenNewChest::closed);
    }

    // The login reward's choice reads the server's rows; the preview, the last day's own row.
    void drawChoiceFace() {
        std::vector<std::int64_t> disciples;
        // Only this face sets _choiceRow, the sub-id claim() will send; the first row that carries
        // disciples wins. If none is found, the list stays empty and all three places are hidden.
        if (_face == SevendayNewFace::choice) {
            for (const auto& [subId, row] : model<ActivityModel>().getActConfigById(kSevenDayNew).rows()) {
                if (subId > 0 && row["disciples"].isNumbers()) {
                    disciples = row["disciples"].numbers();
                    _choiceRow = subId;
                    break;
                }
            }
        } else if (!args().title.empty()) {
            const SharedActRows rows = localActRows(kSevenDayNew);
            for (const int subId : sevenNewDayList(args().title.back())) {
                const auto row = rows->find(subId);
                if (row != rows->end() && row->second["disciples"].isNumbers()) {
                    disciples = row->second["disciples"].numbers();
                    break;
                }
            }
        }
        for (int i = 1; i <= 3; ++i) {
            const bool there = i <= std::ssize(disciples);
            widget(fmt::format("pnlChoice{}", i)).setVisible(there);
            widget(fmt::format("checkBox{}", i)).setVisible(_face == SevendayNewFace::choice);
            if (!there) continue;
            const GoodsId goods{disciples[static_cast<std::size_t>(i - 1)]};
            child<ItemCell>(fmt::format("itemChoice{}", i)).show({goods, 1});
            text(fmt::format("txtChoice{}", i)).setString(getGoodsName(goods));
        }
        // The chest face may have left these shown. The get button stays visible in the preview
        // too, where getFromPanel() merely closes the panel.
        widget("imgPanelDone").setVisible(false);
        widget("btnPanelOk").setVisible(false);
        widget("btnPanelGet").setVisible(true);
        drawChoice();
    }

    // A ticked box stays ticked: the choice is changed, never cleared.
    void drawChoice() {
        for (int i = 1; i <= 3; ++i) {
            CheckBox& box = child<CheckBox>(fmt::format("checkBox{}", i));
            box.setSelected(i == _choice);
            // With choice 2, box 2 is ticked and locked while 1 and 3 can be touched; with 0 none
            // is ticked and all can be. Locking the ticked box keeps a second tap from clearing
            // it.
            box.setTouchEnabled(i != _choice);
        }
        Button& panelGet = get<Button>("btnPanelGet");
        // The button waits only on the choice face; the preview has nothing to pick.
        const bool waiting = _face == SevendayNewFace::choice && _choice == 0;
        panelGet.setGray(waiting);
        panelGet.setTouchEnabled(!waiting);
    }

    void getFromPanel() {
        if (_face == SevendayNewFace::preview) return hidePanel();
        if (_face == SevendayNewFace::choice) {
            if (_choice == 0 || _choiceRow == 0) return;
            return claim(_choiceRow, _choice);
        }
        if (const std::optional<int> subId = chestRow(_chest)) claim(*subId);
    }

    // The panel stands alone over the page.
    void hidePanel() {
        widget("pnlReward").setVisible(false);
        widget("pnlEvent").setVisible(!_ended);
    }

    // The rows change when the server's new state comes.
    void claim(int subId, int choice = 0) {
        // The panel closes before the lock is tried, so a press refused by the lock still closes
        // it but sends nothing.
        hidePanel();
        if (!_claimLock.take()) return;
        ActivityOperateRequest request{.actId = kSevenDayNew, .subId = subId};
        // What goes to the server is the box's number, 1 to 3, not the disciple's goods id. Claims
        // without a choice leave extraData unset.
        if (choice > 0) request.extraData = std::vector<std::int64_t>{choice};
        ctrl<ActivityCtrl>().reqOperate(request);
    }

    SevenNewProgress _progress;
    // Counted for the server's current day, whichever day is selected.
    SevenNewCount _today;
    int _selected = kSevenNewDays;
    bool _ended = false;
    std::array<ListOf<SevenNewRow>, kSevenNewDays> _lists;
    std::array<bool, kSevenNewDays> _made{};
    // Weak, so the page does not keep an effect alive; get() is tested before each use.
    std::array<Weak<Effect>, kSevenNewDays> _glows;
    SevendayNewFace _face = SevendayNewFace::chest;
    int _chest = 1;
    // 0 means nothing is picked. Closing the panel does not reset it, so the earlier tick is there
    // when the panel opens again.
    int _choice = 0;
    int _choiceRow = 0;
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_sevenday_new, UnitSevendayNew, {.desc = "七日庆典"})

}  // namespace cloudstep
