// The new-server celebration's god road: a road of titles that open with the role's level, six to a page, the
// tasks of the chosen title, and boxes for the titles passed.
#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/god_road_new.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/task_config.h"
#include "game/base/windows/fuben_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Pages through a road of level-gated titles, lists the chosen title's tasks with their buttons,
// and offers boxes for the number of titles passed. initWidget() takes titles and boxes from the
// page's arguments, then load() and openOnStart() settle which page opens. From then on redraw()
// reads level and marks again and repaints tabs, road, tasks and boxes from those shared fields.
// Taps and drags change just the selection or the page, while claims go out as requests. Titles,
// boxes and page positions are counted from 1, so code that indexes a vector subtracts 1.
constexpr int kSevenDay = 20028;
constexpr int kRoadEffect = 5401;
constexpr int kGodRoadNewGlowEffect = 5403;
// A touch must move more than this along one axis before the road slides, so a slightly shaky tap
// turns no page.
constexpr float kDragStart = 25;
// Times both the slide and the wait in release(), so the page turns after the old road has moved
// out.
constexpr double kGodRoadNewSlideSeconds = 0.3;
constexpr double kGodRoadNewTipSeconds = 5;
// The reward panel shows this same picture whichever box it is opened for.
constexpr GoodsId kBoxPainting{350008};

class UnitGodRoadNew : public View<CelebrationPageArgs> {
    void initWidget() override {
        _titles = roadTitles(args().title);
        _boxes = roadBoxes(args().treasure);
        playAnimation("animation", true);
        playEffect(kRoadEffect, {.parent = &widget("nodeEffect"), .loop = true});
        for (int n = 1; n <= kRoadTitlesPerPage; ++n) {
            _glows[static_cast<std::size_t>(n - 1)] =
                playEffect(kGodRoadNewGlowEffect, {.parent = &widget(itemName(n)), .loop = true});
        }
        drawTabs();
        child<HeadCell>("pnlRole").updateData({.iconId = *model<RoleModel>().getDetailInfo().icon});
        _tasks.create(*this,
                      {.parent = &widget(widget("pnlContent"), "pnlC"),
                       .cell = &widget("pnlModel"),
                       .interval = 6,
                       .playAnim = false},
                      [this](TableViewCell& cell, const int& task, int) { fillTask(cell, task); });
        widget("pnlTips").setVisible(false);
        // Hidden before the first redraw, because showEnded() and redraw() read this panel's
        // visibility to decide what else to show.
        widget("pnlRewar").setVisible(false);
        // Must run before openOnStart(), which picks the page from the _level and _firstClaimable
        // that are set here.
        load();
        openOnStart();
        // The first show's redraw orders the title's tasks, and draws the road and the boxes.
        if (!_titles.empty()) _listed = title(_firstClaimable.value_or(_current)).tasks;
    }

    void initEventFunc() override {
        onClick("btnTag1", [this] { viewMgr().updateData(sys_new_sever_celebration.name, CelebrationSelectPage{1}); });
        onClick("btnRight", [this] { turnByArrow(true); });
        onClick("btnLeft", [this] { turnByArrow(false); });
        for (int n = 1; n <= kRoadTitlesPerPage; ++n) onClick(itemName(n), [this, n] { tapItem(n); });
        for (const std::string_view tip : {"pnl1", "pnl2"}) {
            onClick(widget(widget("pnlTips"), tip), "btnGoIn", [] { viewMgr().showUI(sys_fuben); });
        }
        for (int box = 1; box <= kBoxSlots; ++box) onClick(boxName(box), [this, box] { tapBox(box); });
        // The panel's button claims the box that showPanel() last stored in _panelBox, which
        // tapBox() has checked against the number of boxes.
        onClick("btnGet", [this] { claim(_boxes[static_cast<std::size_t>(_panelBox - 1)].subId); });
        onClick("btnOk", [this] { hidePanel(); });
        onClick("btnClose", [this] { hidePanel(); });
        onClick("pnlRewarMask", [this] { hidePanel(); });
        widget("pnlLv").onTouch(guard([this](const TouchEvent& touch) { drag(touch); }));
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kNewGodRoad}));
        // The road leaves the role's activities: nothing is left to claim.
        addModelEvent(model<ActivityModel>().EVENT_CLEAR_ACTIVITY, [this](int actId) {
            // The event names whichever activity was cleared, so other ids are ignored.
            if (actId != kNewGodRoad) return;
            // Nothing sets this back, so the page stays ended for as long as this view lives.
            _ended = true;
            showEnded();
        });
    }

    // Switches between the road and the ended notice, and tells redraw() whether to stop. The
    // activity counts as ended when it was cleared or when the model holds no daily data for it.
    bool showEnded() {
        const bool ended = _ended || !model<ActivityModel>().getDailyDataById(kNewGodRoad);
        widget("txtEnded").setVisible(ended);
        // Must come before the next line, which reads the panel's visibility: the road shows only
        // when neither the end nor the panel replaces it.
        if (ended) widget("pnlRewar").setVisible(false);
        widget("pnlEvent").setVisible(!ended && !widget("pnlRewar").isVisible());
        return ended;
    }

    void redraw() override {
        if (showEnded()) return;
        // Comes before the drawing steps, since they all work from the level, marks and passed
        // count read here.
        load();
        drawTabs();
        drawRoad();
        // Reorders the tasks already listed instead of taking a title's list again, so a redraw
        // keeps the title the player chose.
        _listed = orderRoadTasks(_listed, _marks);
        _tasks.set(_listed, true);
        drawBoxes();
        // An open panel is filled again for the same box, so its count and buttons follow the new
        // marks.
        if (widget("pnlRewar").isVisible()) showPanel(_panelBox);
    }

    static std::string itemName(int n) { return fmt::format("itemLv_{}", n); }
    static std::string boxName(int box) { return fmt::format("treasure_{}", box); }
    static constexpr int kBoxSlots = 6;

    // Index 1 is the first title. An index of 0 or past the end throws std::out_of_range, because
    // at() checks the converted value.
    const RoadTitle& title(int index) const { return _titles.at(static_cast<std::size_t>(index - 1)); }

    // The figures that every redraw reads again; the first claimable title stays until the player picks one.
    void load() {
        _level = model<RoleModel>().getLv();
        _marks = RoadMarks::of(model<ActivityModel>().getDailyDataById(kNewGodRoad));
        _passed = passedTitles(_titles, _level, _marks);
        if (!_picked && !_firstClaimable) _firstClaimable = firstClaimableTitle(_titles, _level, _marks);
    }

    void openOnStart() {
        // Without titles the fields keep their starting value of 1, and title() is not called.
        if (_titles.empty()) return;
        // The current title and the last page are set here once, from the level read by load().
        _current = currentTitle(_titles, _level);
        _lastPage = lastRoadPage(_titles, _level);
        _page = roadPageOf(_firstClaimable.value_or(_current));
    }

    // The seven-day page's tab shows only while that event runs and the celebration holds its page.
    void drawTabs() {
        const std::optional<std::int64_t> end = model<ActivityModel>().getActConfigById(kSevenDay).eTime;
        // An event without an end time hides the tab, just as one whose end has passed does.
        widget("pnlTag").setVisible(args().withSevenDay && end && *end > serverTime().getTime());
        Widget& tab = widget("btnTag1");
        widget(tab, "img2").setVisible(false);
        widget(tab, "img2_1").setVisible(false);
        Widget& own = widget("btnTag2");
        // The own tab mirrors the dot of the main screen's button. The dot may be absent, hence
        // the null test before its state is read.
        const RedDot* button = redDots().getRedDotModelByUIName("sys_main", "btnCelebration2");
        showRedDian(own, button && button->getVisible(), Vec2{own.getContentSize().width, own.getContentSize().height});
    }

    void drawRoad() {
        Button& right = get<Button>("btnRight");
        // Arrow and picture go together: on page 1 the left one is off, and on _lastPage the right
        // one is.
        right.setTouchEnabled(_page < _lastPage);
        widget(right, "img1").setVisible(_page < _lastPage);
        Button& left = get<Button>("btnLeft");
        left.setTouchEnabled(_page > 1);
        widget(left, "img1").setVisible(_page > 1);
        // Holds title numbers by position on the page. It must be filled before drawGlow() runs
        // and is what tapItem() later looks up.
        _shown = shownTitles(_titles, _page, _current);
        std::vector<std::int64_t> levels;
        for (int n = 1; n <= kRoadTitlesPerPage; ++n) {
            const bool there = n <= std::ssize(_shown);
            Widget& item = widget(itemName(n));
            item.setVisible(there);
            // Each item has three pieces of road, shown or hidden with it, so a short page leaves
            // no road without titles.
            for (int piece = 1; piece <= 3; ++piece) widget(fmt::format("imgLu{}_{}", n, piece)).setVisible(there);
            if (!there) continue;
            const int index = _shown[static_cast<std::size_t>(n - 1)];
            // Collects the levels of the visible titles in page order, for placeHead() to place
            // the role among them.
            levels.push_back(title(index).level);
            text(item, "txtLv").setString(numberText(title(index).level));
            widget(item, "imgFinish").setVisible(index <= std::ssize(_titles) && passedAt(index));
            widget(item, "imgLock").setVisible(locked(index));
            const Size size = item.getContentSize();
            showRedDian(item, titleHasReward(title(index), _level, _marks),
                        Vec2{size.width * 0.8f, size.height * 0.8f});
        }
        widget("imgLuNext").setVisible(_page < _lastPage);
        drawGlow();
        placeHead(levels);
    }

    // A title is passed when it is reached and all its tasks are complete.
    bool passedAt(int index) const {
        const RoadTitle& road = title(index);
        // all_of is true for an empty list, so a title without tasks is passed as soon as its
        // level is reached.
        return road.level <= _level &&
               std::ranges::all_of(road.tasks, [this](int task) { return _marks.complete(task); });
    }

    // With _current at 4, title 4 can be opened and title 5 is locked.
    bool locked(int index) const { return index > _current; }

    void drawGlow() {
        std::optional<int> glowing;
        // Until the player picks a title, the glow marks the first claimable one, or the current
        // one when nothing was claimable. Afterwards it follows _selected.
        if (!_picked)
            glowing = _firstClaimable.value_or(_current);
        else
            glowing = _selected;
        for (int n = 1; n <= kRoadTitlesPerPage; ++n) {
            // The size test comes first and keeps the index inside _shown. When the glowing title
            // is on another page, all six glows are off.
            const bool on = n <= std::ssize(_shown) && glowing && _shown[static_cast<std::size_t>(n - 1)] == *glowing;
            if (Effect* glow = _glows[static_cast<std::size_t>(n - 1)].get()) glow->setVisible(on);
        }
    }

    void placeHead(const std::vector<std::int64_t>& levels) {
        // The number of the title after this page: with six to a page, page 2 gives 2 * 6 + 1 =
        // 13. If the road has fewer titles, no next level is passed on.
        const int nextIndex = _page * kRoadTitlesPerPage + 1;
        const std::optional<std::int64_t> next =
            nextIndex <= std::ssize(_titles) ? std::optional(title(nextIndex).level) : std::nullopt;
        const HeadPlace place = headPlace(levels, _level, next, _page == _lastPage - 1);
        Widget& head = widget("pnlRole");
        head.setVisible(place.kind != HeadPlace::Spot::none);
        if (place.kind == HeadPlace::Spot::none) return;
        // The item itself is the default target; the three tests below replace it when the head
        // belongs on a piece of road instead.
        std::string target = itemName(place.item);
        if (place.kind == HeadPlace::Spot::piece1) target = fmt::format("imgLu{}_1", place.item);
        if (place.kind == HeadPlace::Spot::piece2) target = fmt::format("imgLu{}_2", place.item);
        if (place.kind == HeadPlace::Spot::next) target = "imgLuNext";
        Widget& spot = widget(target);
        const Size size = spot.getContentSize();
        // The spot and the head can have different parents, so the spot's centre goes through
        // world coordinates into those of the head's parent.
        const Vec2 world = spot.convertToWorldSpace({size.width / 2, size.height / 2});
        head.setPosition(head.getParent()->convertToNodeSpace(world));
        head.setScale(place.small ? 0.65f : 1.f);
    }

    void tapItem(int n) {
        // A position past the last visible title has no entry in _shown.
        if (n > std::ssize(_shown)) return;
        const int index = _shown[static_cast<std::size_t>(n - 1)];
        // A locked title just shows its tip; the list, the glow and the earlier pick stay as they
        // were.
        if (locked(index)) return showTip(n, index);
        _firstClaimable.reset();
        // Ends the automatic choice: load() no longer looks for a claimable title, and drawGlow()
        // turns to _selected.
        _picked = true;
        _selected = index;
        listTitle(index);
        drawGlow();
    }

    void listTitle(int index) {
        if (_titles.empty()) return;
        // Starts from the title's own task list, while redraw() reorders _listed as it stands.
        _listed = orderRoadTasks(title(index).tasks, _marks);
        _tasks.set(_listed);
    }

    // The tip stands above the road, from the item rightwards; the sixth item's leftwards, so that it stays on
    // the screen.
    void showTip(int n, int index) {
        Widget& tips = widget("pnlTips");
        const bool last = n == kRoadTitlesPerPage;
        Widget& shown = widget(tips, last ? "pnl2" : "pnl1");
        widget(tips, last ? "pnl1" : "pnl2").setVisible(false);
        shown.setVisible(true);
        text(shown, "txtLv").setString(fmt::format("{}级", title(index).level));
        text(shown, "txtDesc").setString(title(index).name);
        Widget& item = widget(itemName(n));
        const Size size = item.getContentSize();
        const Size own = tips.getContentSize();
        Node& road = *tips.getParent();
        const Vec2 edge = road.convertToNodeSpace(item.convertToWorldSpace({last ? size.width : 0.f, size.height}));
        // Keeps the tip inside the road. With a tip 300 wide on a road 1000 wide, a left edge of
        // 900 becomes 700. The inner max keeps the upper bound at 0 or more when the tip is wider
        // than the road, as std::clamp needs bounds in order.
        const float left =
            std::clamp(last ? edge.x - own.width : edge.x, 0.f, std::max(0.f, road.getContentSize().width - own.width));
        const Vec2 anchor = tips.getAnchorPoint();
        // setPosition() places the anchor point, so the anchor's share of the size is added. A
        // left edge of 680, a width of 300 and an anchor of 0.5 give x = 830.
        tips.setPosition(left + anchor.x * own.width, edge.y + 8 + anchor.y * own.height);
        tips.setVisible(true);
        timerAfter(kGodRoadNewTipSeconds, "tips", [this] { widget("pnlTips").setVisible(false); });
    }

    // A drag slides the road out once it is far enough; the release turns the page.
    void drag(const TouchEvent& touch) {
        const Vec2 moved{touch.position.x - touch.start.x, touch.position.y - touch.start.y};
        if (touch.began()) {
            _slid = false;
            return;
        }
        if (touch.moved()) {
            // One touch slides the road once at most; later moves of the same touch stop here.
            if (_slid || (std::abs(moved.x) <= kDragStart && std::abs(moved.y) <= kDragStart)) return;
            const bool forward = moved.x < -kDragStart;
            // At either end of the road the drag returns before slideOut(), so _slid stays false
            // and the release turns nothing.
            if (forward && _page >= _lastPage) return;
            if (!forward && _page == 1 && moved.x > kDragStart) return;
            slideOut(forward);
            return;
        }
        if (touch.ended() || touch.cancelled()) release(moved.x <= kDragStart);
    }

    // Moves the old road out and notes the start time, from which release() works out how much of
    // the slide is left. The fade is shorter than the move, so the items are invisible before they
    // stop.
    void slideOut(bool forward) {
        _slid = true;
        _slideBegan = serverTime().getMilliTime();
        for (Node* item : widget("pnlLv").getChildren())
            item->runAction(
                act::spawn(act::fadeOut(0.2), act::moveBy(kGodRoadNewSlideSeconds, {forward ? -20.f : 20.f, 0})));
    }

    void release(bool forward) {
        // A touch that never slid the road, such as a plain tap, ends here.
        if (!_slid) return;
        _slid = false;
        const double since = static_cast<double>(serverTime().getMilliTime() - _slideBegan) / 1000;
        const auto turnNow = [this, forward] { turn(forward); };
        // Waits out the rest of the slide: a release after 0.1 seconds turns the page 0.2 seconds
        // later, and one after 0.3 seconds or more turns it at once.
        if (since >= kGodRoadNewSlideSeconds) return turnNow();
        timerAfter(kGodRoadNewSlideSeconds - since, "turn", turnNow);
    }

    // An arrow acts as a drag that is released at once, so the turn follows after nearly the whole
    // slide. A road already sliding is not moved a second time.
    void turnByArrow(bool forward) {
        if (!_slid) slideOut(forward);
        release(forward);
    }

    void turn(bool forward) {
        // The clamp holds the page between 1 and _lastPage, whichever way the turn was asked for.
        _page = std::clamp(_page + (forward ? 1 : -1), 1, _lastPage);
        // The tip points at an item of the page being left, so it goes too, and its timer is
        // cancelled because there is nothing left to hide.
        widget("pnlTips").setVisible(false);
        cancelTimer("tips");
        drawRoad();
        for (Node* item : widget("pnlLv").getChildren()) {
            const Vec2 home = item->getPosition();
            item->stopAllActions();
            item->setOpacity(0);
            item->setPosition(home.x + (forward ? 20.f : -20.f), home.y);
            item->runAction(
                act::spawn(act::fadeIn(kGodRoadNewSlideSeconds), act::moveTo(kGodRoadNewSlideSeconds, home)));
        }
    }

    void fillTask(TableViewCell& cell, int subId) {
        const SharedActRows rows = localActRows(kNewGodRoad);
        const auto found = rows->find(subId);
        // A task without a configuration row hides its cell, and the rest of the method, which
        // reads that row, is skipped.
        cell.setVisible(found != rows->end());
        if (found == rows->end()) return;
        const ActivityConfRow& row = found->second;
        const bool claimed = _marks.claimed(subId);
        const bool complete = _marks.complete(subId);
        std::string desc = row.text("desc");
        const auto sub = _marks.subs.find(subId);
        const bool task = row.number("type") == 3;
        const bool open = task && !complete && !claimed;
        std::string progress;
        // Both figures are read only when the progress is present. With 3 of 10 done the text is
        // "(3/10)"; otherwise it stays empty and its label is hidden.
        if (open && sub != _marks.subs.end() && sub->second.progress.has())
            progress = fmt::format("({}/{})", *sub->second.progress->num, *sub->second.progress->targetNum);
        cell.text("txtDes").setString(desc);
        cell.widget("txtProgress").setVisible(!progress.empty());
        cell.text("txtProgress").setString(progress);
        GoodsAmounts goods = row.rewardColumns(6);
        // A row without goods may name disciples instead; each of them is shown as one item.
        if (goods.empty() && row["disciples"].isNumbers()) {
            for (const std::int64_t id : row["disciples"].numbers()) goods.push_back({GoodsId(id), 1});
        }
        cell.get<RewardRow>("listView").setGoods(goods);
        // Exactly one of four marks shows: img_done when claimed, btn_get when complete but
        // unclaimed, and otherwise btnGo for a task or img_nDone for other rows.
        cell.widget("img_done").setVisible(claimed);
        cell.widget("btn_get").setVisible(complete && !claimed);
        cell.widget("img_nDone").setVisible(!claimed && !complete && !task);
        cell.widget("btnGo").setVisible(open);
        cell.widget("btnRecharge").setVisible(false);
        if (!task) cell.get<Button>("btn_get").setTitleText("领  取");
        const TaskConditionRow* condition =
            task ? config<TaskConditionRow>().find(static_cast<int>(row.number("extraData"))) : nullptr;
        // Rows that are not tasks, and tasks whose condition is not found, get an empty id, and
        // the click then does nothing.
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        cell.onClick("btnGo", [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
        cell.onClick("btn_get", [this, subId] { claim(subId); });
    }

    void drawBoxes() {
        // Compared with box numbers below: with 2 claimed, boxes 1 and 2 look claimed and box 3
        // looks locked unless it is ready.
        const int claimed = claimedBoxes(_boxes, _marks);
        for (int box = 1; box <= kBoxSlots; ++box) {
            Widget& slot = widget(boxName(box));
            const bool there = box <= std::ssize(_boxes);
            slot.setVisible(there);
            if (!there) continue;
            const RoadBox& it = _boxes[static_cast<std::size_t>(box - 1)];
            const bool ready = boxClaimable(it, _passed, _marks);
            text(slot, "txt").setString(numberText(it.need));
            // Ready is tested first, so a claimable box looks claimable whatever the claimed count
            // says.
            const ChestState state = ready            ? ChestState::claimable
                                     : box <= claimed ? ChestState::claimed
                                                      : ChestState::locked;
            image(slot, "img1").loadTexture(chestImage(boxLook(box), state));
            child<LoadingBar>(slot, "loadingBar")
                .setPercent(static_cast<float>(boxPercent(_boxes, box, _passed, _marks)));
            showRedDian(slot, ready);
        }
        text(widget(widget("pnlContent"), "pnlTop"), "txtPercent")
            .setString(fmt::format("{}/{}", _passed, nextBoxNeed(_boxes, _marks)));
    }

    void tapBox(int box) {
        if (box > std::ssize(_boxes)) return;
        const RoadBox& it = _boxes[static_cast<std::size_t>(box - 1)];
        // A ready box is claimed by the tap itself; the panel opens for the others, to show their
        // reward and progress.
        if (boxClaimable(it, _passed, _marks)) return claim(it.subId);
        showPanel(box);
    }

    // Runs for a tap and again from redraw() while the panel is open, so it must bear being
    // repeated for the same box.
    void showPanel(int box) {
        _panelBox = box;
        const RoadBox& it = _boxes[static_cast<std::size_t>(box - 1)];
        Widget& panel = widget("pnlRewar");
        panel.setVisible(true);
        widget("pnlEvent").setVisible(false);
        for (int part = 1; part <= 3; ++part) widget(panel, fmt::format("imageBottom{}", part)).setVisible(part == 1);
        Widget& tips = widget(panel, "txtTips");
        // Without this, each redraw would add another endless blink to the one already running.
        tips.stopAllActions();
        tips.runAction(act::repeatForever(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1))));
        image(panel, "img_Show").loadTexture(ActivityModel::getDiscipleIcon(kBoxPainting));
        const SharedActRows rows = localActRows(kNewGodRoad);
        const auto row = rows->find(it.subId);
        // A box without a configuration row shows an empty reward list.
        child<RewardRow>(panel, "vwReward")
            .setGoods(row == rows->end() ? GoodsAmounts{} : row->second.rewardColumns(5));
        const bool ready = boxClaimable(it, _passed, _marks);
        const bool claimed = _marks.stated(it.subId);
        widget(panel, "btnGet").setVisible(ready);
        widget(panel, "img_done").setVisible(claimed);
        // The plain closing button shows only when there is neither a reward to take nor a mark
        // that it was taken.
        widget(panel, "btnOk").setVisible(!ready && !claimed);
        text(panel, "txtPercent").setString(fmt::format("{}/{}", _passed, it.need));
    }

    // The panel stands alone over the page.
    void hidePanel() {
        widget("pnlRewar").setVisible(false);
        // Tests the end again, so that closing the panel does not bring back the road of an ended
        // activity.
        widget("pnlEvent").setVisible(!_ended && model<ActivityModel>().getDailyDataById(kNewGodRoad));
    }

    // The rows change when the server's new state comes.
    void claim(int subId) {
        hidePanel();
        // A press while the lock is held sends no request, though the panel has already been
        // closed.
        if (!_claimLock.take()) return;
        ctrl<ActivityCtrl>().reqOperate({.actId = kNewGodRoad, .subId = subId});
    }

    std::vector<RoadTitle> _titles;
    std::vector<RoadBox> _boxes;
    RoadMarks _marks;
    std::int64_t _level = 0;
    int _passed = 0;
    // A title number, empty when nothing is claimable or once the player has picked a title.
    std::optional<int> _firstClaimable;
    bool _picked = false;
    // Read only when _picked is true; until then its value has no effect on the glow.
    int _selected = 1;
    int _current = 1;
    int _page = 1;
    int _lastPage = 1;
    std::vector<int> _shown;
    std::vector<int> _listed;
    // Weak references, so drawGlow() tests each effect before using it.
    std::array<Weak<Effect>, kRoadTitlesPerPage> _glows;
    ListOf<int> _tasks;
    bool _ended = false;
    // True from the start of a slide until its release, which is how release() tells a drag from a
    // tap.
    bool _slid = false;
    // Server time in milliseconds; release() divides the difference by 1000 to get seconds.
    std::int64_t _slideBegan = 0;
    int _panelBox = 1;
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_god_road_new, UnitGodRoadNew, {.desc = "封神之路"})

}  // namespace cloudstep
