/*
 * Runs the tab strip and page view of one hub, daily or limited. initWidget makes a tab and an
 * empty page slot for each activity with a registered page; choose() is then the common path for
 * clicks, arrows, model events and settled page turns. It clears dots, has the page and its
 * neighbours built in timed steps, moves the page view and marks the tab. _tabs, _acts and _slots
 * must stay in the same order. Tab indexes count from 1, with _selected at 0 for none, while page
 * view indexes count from 0.
 */
#include "game/activities/activity/views/activity_hub.h"

#include "engine/scene/action.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/activity/activity_pages.h"
#include "game/activities/activity/activity_reddots.h"
#include "game/base/guide.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/badges.h"

namespace cloudstep {
namespace {

constexpr int kShareActivity = 10012;
constexpr int kRecovery = 10014;
constexpr float kActivityHubSwipe = 20;
constexpr int kSwipeSound = 6002;

std::optional<int> redDotOfActivityHub(int actId) {
    for (const auto& [id, dot] : ActivityRedDotCfg) {
        if (id == actId && dot != kNoRedDot) return dot;
    }
    return std::nullopt;
}

// With no dot, badge source or state the badge counts as hidden, and chooseFirst then falls back
// to the first tab.
bool badgeShown(int actId) {
    const std::optional<int> dot = redDotOfActivityHub(actId);
    if (!dot || !badgeSource()) return false;
    const auto state = badgeSource()->badgeState(RedDotId(*dot));
    return state && state->visible;
}

}  // namespace

ActivityHub::ActivityHub(ActKind kind) : _kind(kind), _stepSeconds(kind == ActKind::Daily ? 0.5 : 1.0) {}

// Out-of-range indexes give false before the slot is touched, so callers can ask about any
// neighbour.
bool ActivityHub::isPageBuilt(int index) const {
    return index >= 1 && index <= tabCount() && _slots[index - 1].built;
}

std::vector<int> ActivityHub::listActivities() const {
    const ActivityModel& acts = model<ActivityModel>();
    if (_kind == ActKind::Limit) return acts.getLimitActsBeside();
    std::vector<int> listed = acts.getDailyActLs();
    // The recovery activity joins the end of the daily list only while yesterday has rows.
    if (!acts.getRRDataYeaterday().empty()) listed.push_back(kRecovery);
    return listed;
}

const ActivityConst::ActRes* ActivityHub::resOf(int actId) const {
    return activityPage(_kind, actId);
}

void ActivityHub::initWidget() {
    _strip = child<ListView>("listTop");
    _pages = child<PageView>("pageView");
    _strip->setItemsMargin(8);
    widget("pnlTouchCtr").setVisible(false);
    buildTabs();
    if (args().actId) {
        const auto found = std::ranges::find(_acts, *args().actId);
        // An activity without a tab falls back to the first one; with no tabs at all, choose()
        // ignores the call.
        choose(found == _acts.end() ? 1 : static_cast<int>(found - _acts.begin()) + 1);
    } else {
        chooseFirst();
    }
}

void ActivityHub::initEventFunc() {
    for (std::size_t place = 0; place < _tabs.size(); ++place) {
        // The handler keeps the activity's id, not its place, because onHidden removes tabs and
        // shifts those after it.
        onClick(*_tabs[place], [this, actId = _acts[place]] {
            const auto found = std::ranges::find(_acts, actId);
            if (found != _acts.end()) choose(static_cast<int>(found - _acts.begin()) + 1);
        });
    }
    // The page index counts from 0 and choose() from 1. On the third page, index 2, left asks for
    // tab 2 and right for tab 4; past either end choose() does nothing.
    onClick("btn_left", [this] { choose(_pages->getCurrentPageIndex()); });
    onClick("btn_right", [this] { choose(_pages->getCurrentPageIndex() + 2); });
    _pages->onPageTurned(guard([this](int page) { onPageSettled(page + 1); }));
    widget("pnl_Touch").onTouch(guard([this](const TouchEvent& touch) { onSwipe(touch); }));
    widget("pnl_Touch").setSwallowTouches(false);
    addModelEvent(model<ActivityModel>().EVENT_CHOOSE_ACTIVITY, [this](int actId) {
        if (_kind != ActKind::Daily) return;
        const auto found = std::ranges::find(_acts, actId);
        choose(found == _acts.end() ? 1 : static_cast<int>(found - _acts.begin()) + 1);
    });
    addModelEvent(model<ActivityModel>().EVENT_CLEAR_ACTIVITY, [this](int actId) { onHidden(actId); });
}

void ActivityHub::buildTabs() {
    const Widget& tabTemplate = widget("pnl_model");
    for (const int actId : listActivities()) {
        const ActivityConst::ActRes* res = resOf(actId);
        // Skipping before anything is added keeps the three lists in step.
        if (!res) continue;
        Widget& tab = _strip->pushBackClone(tabTemplate);
        tab.setName(fmt::format("model{}", actId));
        Image& icon = image(tab, "img_icon");
        icon.loadTexture(res->icon);
        if (const std::optional<int> dot = redDotOfActivityHub(actId)) addRedDot(icon, RedDotId(*dot));
        image(tab, "img_name").loadTexture(res->title);
        image(tab, "img_bg").loadTexture(std::string(rng().pick(ActivityConst::ActIconBgs)));
        image(tab, "img_sel").setVisible(false);
        _tabs.push_back(tab);
        _acts.push_back(actId);
        Widget& page = panel("pnl_page").cloneInto(*_pages);
        page.setName(fmt::format("slot{}", actId));
        _slots.push_back({.actId = actId, .page = page});
    }
    updateRedDot();
}

void ActivityHub::chooseFirst() {
    if (_acts.empty() || guide().getIsInGuide()) return;
    const auto badged = std::ranges::find_if(_acts, badgeShown);
    choose(badged == _acts.end() ? 1 : static_cast<int>(badged - _acts.begin()) + 1);
    timerAfter(0.05, [this] { showSelection(_selected); });
}

void ActivityHub::choose(int index, bool fromPageView) {
    if (index < 1 || index > tabCount()) return;
    const int actId = _acts[index - 1];
    // These clears come before the check for the current tab, so choosing the selected tab again
    // also runs them.
    if (actId == kShareActivity) cleanAcShareRd();
    if (actId == kRecovery) acZYZHClearRd();
    // The chosen page is first in the build order, so it is normally built before the move below;
    // its neighbours may follow later.
    buildAround(index);
    Slot& slot = _slots[index - 1];
    if (!fromPageView) {
        if (!slot.built) {
            printErr("activity {} has no page to move to", actId);
        } else if (!slot.movedTo || std::abs(index - _selected) > 1) {
            _pages->setCurrentPageIndex(index - 1);
        } else {
            _pages->scrollToPage(index - 1);
        }
        slot.movedTo = true;
    }
    if (index == _selected) return;
    // Must run before _selected changes: it uses the old value to unmark the previous tab and to
    // tell which way the choice moved.
    showSelection(index);
    _selected = index;
    if (const ActivityConst::ActRes* res = resOf(actId)) guide().record(Guide::UiOp::opened, res->page);
}

void ActivityHub::buildAround(int index) {
    // The chosen page comes first, then its neighbours. At the edges an index repeats, as in 1, 1,
    // 2 for the first tab, and buildStep skips the repeat as already built.
    std::vector<int> wanted{index, std::max(1, index - 1), std::min(tabCount(), index + 1)};
    if (std::ranges::all_of(wanted, [this](int i) { return isPageBuilt(i); })) return;
    cancelTimer("buildPages");
    widget("pnlTouchCtr").setVisible(true);
    // A new chain number outdates any earlier chain, which can then no longer hide the panel shown
    // here.
    buildStep(std::move(wanted), ++_chains);
}

// Takes entries from the front until it has built one page, then leaves the rest to the next step.
void ActivityHub::buildStep(std::vector<int> wanted, int chain) {
    // With nothing built and tab 3 of 5 chosen, page 3 is built at once, page 2 after one delay
    // and page 4 after two: at 0, 0.5 and 1 second in the daily hub, twice as late in the limited
    // one.
    for (int taken = 0; taken < 3 && !wanted.empty(); ++taken) {
        const int index = wanted.front();
        wanted.erase(wanted.begin());
        // The panel is hidden once the last entry is taken, even if that page turns out to be
        // built already.
        if (chain == _chains && wanted.empty()) widget("pnlTouchCtr").setVisible(false);
        if (isPageBuilt(index)) continue;
        buildPage(index);
        if (!wanted.empty()) {
            timerAfter(_stepSeconds, "buildPages", [this, wanted, chain] { buildStep(wanted, chain); });
        }
        return;
    }
}

void ActivityHub::buildPage(int index) {
    if (index < 1 || index > tabCount()) return;
    Slot& slot = _slots[index - 1];
    if (slot.built || !slot.page) return;
    const ActivityConst::ActRes* res = resOf(slot.actId);
    if (!res) return;
    slot.page->removeAllChildren();
    Widget& holder = panel("pnl_page").cloneInto(*slot.page);
    holder.setName(fmt::format("page{}", slot.actId));
    // A limited page is handed the id of its activity; a daily one is created from its window name
    // alone.
    ViewBase& page = _kind == ActKind::Daily ? createUnitView(res->page, holder)
                                             : createUnitView(res->page, holder, AnyRef::to(slot.actId));
    slot.built = true;
    slot.unit = page;
    ctrl<RedDotCtrl>().switchView(res->page);
    if (Node* name = page.getUIChild("img_name")) {
        // The two moves cancel out, so the name bobs by 5 units without drifting.
        name->runAction(act::repeatForever(act::sequence(act::moveBy(1, Vec2{0, 5}), act::moveBy(1, Vec2{0, -5}))));
    }
    if (_kind != ActKind::Limit) return;
    if (auto* time = dynamic_cast<Text*>(page.getUIChild("lbl_time"))) {
        const std::optional<std::int64_t> end = model<ActivityModel>().getActConfigById(slot.actId).eTime;
        if (end) {
            const Date date = serverTime().getTimeDate(*end);
            time->setString(fillText("活动截止日期：$1年$2月$3日", date.year, date.month, date.day));
        }
    }
}

void ActivityHub::showSelection(int index) {
    if (index < 1 || index > tabCount()) return;
    if (_selected >= 1 && _selected <= tabCount() && _tabs[_selected - 1]) {
        image(*_tabs[_selected - 1], "img_sel").setVisible(false);
    }
    Widget& tab = *_tabs[index - 1];
    image(tab, "img_sel").setVisible(true);
    const float inner = _strip->getInnerContainerSize().width;
    if (inner <= 0) return;
    // The content offset turns negative as the strip scrolls right; negated, it is the left edge
    // of the visible part.
    const float offset = -_strip->getContentOffset().x;
    const float visible = _strip->getContentSize().width;
    // The position refers to the anchor point: at 150 with width 100 and anchor 0.5, the tab spans
    // 100 to 200.
    const float left = tab.getPositionX() - tab.getContentSize().width * tab.getAnchorPoint().x;
    const float right = left + tab.getContentSize().width;
    if (index > _selected && right - offset > visible) {
        if (index == tabCount()) {
            _strip->jumpToPercentHorizontal(100);
        } else if (index > 1) {
            // With an inner width of 1000, 400 visible and no scrolling yet, a tab ending at 500
            // is out of sight and the strip jumps to 50 percent.
            _strip->jumpToPercentHorizontal(std::clamp(right / inner * 100, 0.f, 100.f));
        }
    } else if (left < offset) {
        _strip->jumpToPercentHorizontal(std::clamp(left / inner * 100, 0.f, 100.f));
    }
}

void ActivityHub::onPageSettled(int page) {
    // choose() returns early for the tab already selected, so its mark is refreshed here.
    if (page == _selected) showSelection(_selected);
    choose(page, true);
    _swipes = 0;
}

void ActivityHub::onSwipe(const TouchEvent& touch) {
    if (!touch.released()) return;
    audio().playSound(kSwipeSound);
    const float travel = touch.travel().x;
    if (std::abs(travel) <= kActivityHubSwipe) return;
    ++_swipes;
    const int toward = travel > 0 ? -1 : 1;
    const int next = _selected + toward;
    // Builds ahead of quick swipes, counted until a page settles. From tab 3, the first leftward
    // swipe aims at tab 5 and a second before settling at tab 6. Nothing is turned here; the page
    // view reports its move through onPageSettled.
    const int target = _selected + toward * (1 + _swipes);
    if (next < 1 || next > tabCount() || target < 1 || target > tabCount()) return;
    if (isPageBuilt(next) && !isPageBuilt(target)) buildAround(target);
}

void ActivityHub::onHidden(int actId) {
    const std::vector<int> listed = model<ActivityModel>().getDailyActLs();
    if (std::ranges::count(listed, actId) == 0) return;
    const auto found = std::ranges::find(_acts, actId);
    if (found != _acts.end()) {
        // The place is worked out before the erases, which invalidate the iterator, and is then
        // used for all three lists.
        const auto place = found - _acts.begin();
        _strip->removeItem(static_cast<int>(place));
        _tabs.erase(_tabs.begin() + place);
        _acts.erase(found);
        if (ViewBase* unit = _slots[place].unit.get()) removeUnitView(unit);
        if (Widget* page = _slots[place].page.get()) page->removeFromParent();
        _slots.erase(_slots.begin() + place);
        // Without this reset, choose(1) would stop early if the first tab had been selected,
        // leaving its successor unmarked.
        _selected = 0;
        if (!_acts.empty()) choose(1);
    }
    // Asked for even when this hub had no tab for the activity, as long as the daily list names
    // it.
    ctrl<ActivityCtrl>().reqActs();
}

}  // namespace cloudstep
