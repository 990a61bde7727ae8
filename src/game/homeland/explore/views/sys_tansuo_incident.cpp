// The exploration's event pages: a tab and a page for each met event with its countdown and the panel of its kind,
// where the player acts on it; touches wait while an action plays.
#include <fmt/format.h>

#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_panels.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "ui/badges.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Builds a tab, a page and a panel for each usable event on entry, and keeps the strip and the
// page view on the same choice. Tabs, arrows and page turns all end in choose(), which ignores a
// repeat, so a page turn reported after a click changes nothing. Panels are reached through
// updateData(): the half-second tick sends the time, while view updates and model events send init
// and conclusion. _pages is filled only in onEnter(), and its order fixes the positions, counted
// from 1, that tabs and timers rely on.
class SysTanSuoIncident : public View<TanSuoIncidentArgs> {
    // The widget and panel links are weak, so each is tested before use.
    struct Page {
        std::int64_t eventId = 0;
        std::int64_t expireTime = 0;
        Weak<Widget> tab;
        Weak<Widget> page;
        Weak<ViewBase> panel;
        bool showsTime = false;
    };

    // The events' panels have touch shields of the same name; the screen's own lies over the pages.
    Widget& touchShield() { return widget("screenBody/pnlTouch"); }

    void initWidget() override {
        _strip = &child<ListView>("vwItem");
        _view = &child<PageView>("vwPage");
    }

    void initEventFunc() override {
        onClick("btn_left", [this] { step(-1); });
        onClick("btn_right", [this] { step(1); });
        _view->onPageTurned(guard([this](int index) { choose(index + 1); }));
        // The flag says whether touches are let through, hence the negation: true hides the
        // shield.
        onUpdate<PagesTouch>([this](const PagesTouch& touch) { touchShield().setVisible(!touch.touch); });
        onUpdate<PagesInit>([this](const PagesInit& init) {
            if (const Page* page = pageOf(init.eventId); page && page->panel) page->panel->updateData(PanelInit{});
        });
        TanSuoModel& tansuo = model<TanSuoModel>();
        // The end of an operation lifts the shield, whichever event it was for.
        addModelEvent(tansuo.EVENT_OPERATE_DONE, [this] { touchShield().setVisible(false); });
        addModelEvent(tansuo.EVENT_CONCLUDE, [this](std::int64_t eventId) {
            if (const Page* page = pageOf(eventId); page && page->panel) {
                page->panel->updateData(PanelConclude{eventId});
            }
        });
    }

    void onEnter() override {
        TanSuoModel& tansuo = model<TanSuoModel>();
        tansuo.setEnteredLuyu(true);
        for (const ExploreEvent& record : tansuo.getEventLst()) addPage(record);
        touchShield().setVisible(false);
        widget("pnlEmpty").setVisible(_pages.empty());
        if (_pages.empty()) return;
        int chosen = 1;
        if (args().chooseIndex) {
            // addPage() may have left the wanted event out, in which case chosen stays 1. With ids
            // 7, 9 and 12 and 9 asked for, it becomes 2, which is page index 1.
            for (std::size_t i = 0; i < _pages.size(); ++i) {
                if (_pages[i].eventId == *args().chooseIndex) chosen = static_cast<int>(i) + 1;
            }
            // 1 is also the default, so the first entry's id has to tell a real match from none.
            _openedOnEvent = chosen != 1 || _pages.front().eventId == *args().chooseIndex;
            if (_openedOnEvent) _view->setCurrentPageIndex(chosen - 1);
        }
        // Should the page view have reported the same page before this timer fires, the call is a
        // repeat and does nothing.
        timerAfter(0.03, [this, chosen] { choose(chosen); });
    }

    void addPage(const ExploreEvent& record) {
        const TanSuoConst::Incident* kind = TanSuoConst::incidentOf(*record.eventType);
        const ExplorePanel* panel = explorePanels().find(*record.eventType);
        // Checked before anything is built, so that the strip, the page view and _pages stay
        // equally long and share their positions.
        if (!kind || !panel) {
            log4ui.warn("exploration event {} of kind {} has no panel: left out", *record.eventId, *record.eventType);
            return;
        }
        const int position = static_cast<int>(_pages.size()) + 1;
        Widget& tab = _strip->pushBackClone(widget("pnlChooseBtn"));
        tab.setVisible(true);
        tab.setTag(position);
        image(tab, "imgIcon").loadTexture(TanSuoConst::imagePath(kind->btnPath));
        image(tab, "imgTubiao").loadTexture(TanSuoConst::imagePath(kind->tuBiaoPath));
        image(tab, "imgBottom").loadTexture(TanSuoConst::bottomPath(*kind));
        image(tab, "imgChoose").setVisible(false);
        const Size size = tab.getContentSize();
        showRedDian(tab, model<TanSuoModel>().getRedMap(*record.eventId),
                    Vec2{size.width * 0.75F, size.height * 0.75F});
        onClick(tab, [this, position] {
            // Comes before the page turn, so the page view's own report finds this position
            // already chosen.
            choose(position);
            _view->setCurrentPageIndex(position - 1);
        });

        Widget& page = widget("pnlYe").cloneInto(*_view);
        page.setVisible(true);
        page.setName(fmt::format("page{}", *record.eventId));
        image(page, "imgTitleIcon").loadTexture(TanSuoConst::imagePath(kind->titlePath));
        onClick(page, "btnBack", [this] { close(); });
        ViewBase& unit = createUnitView(panel->unitView, widget(page, "pnlPanel"),
                                        AnyRef::to(TanSuoPanelArgs{.eventId = *record.eventId}));
        _pages.push_back({.eventId = *record.eventId,
                          .expireTime = *record.expireTime,
                          .tab = tab,
                          .page = page,
                          .panel = unit,
                          .showsTime = panel->showsTime});
        // Named after the position so that tick() can cancel its own timer. Positions stay valid
        // because _pages only grows.
        timerRepeats(
            0.5, fmt::format("time{}", position), [this, position] { tick(position); }, 0, true);
    }

    // An expiry of 1000 at server time 940 leaves 60 for countdownText(). At 0 or below the timer
    // stops and the last text remains.
    void tick(int position) {
        Page& entry = _pages[static_cast<std::size_t>(position - 1)];
        const std::int64_t remaining = entry.expireTime - model<RoleModel>().getServerTime();
        if (remaining <= 0) {
            cancelTimer(fmt::format("time{}", position));
            return;
        }
        if (!entry.page) return;
        const std::string shown = countdownText(remaining);
        text(*entry.page, "pnlPageTime/txtTime").setString(shown);
        // Such a panel shows the time itself, so the page's own title icon and time display are
        // hidden and the text is passed on.
        if (entry.showsTime && entry.panel) {
            widget(*entry.page, "imgTitleIcon").setVisible(false);
            widget(*entry.page, "imgHei").setVisible(false);
            widget(*entry.page, "pnlPageTime").setVisible(false);
            entry.panel->updateData(PanelTime{shown});
        }
    }

    // The pointer leads into _pages and holds only until the next addPage(); an unknown id gives
    // null.
    const Page* pageOf(std::int64_t eventId) const {
        for (const Page& page : _pages) {
            if (page.eventId == eventId) return &page;
        }
        return nullptr;
    }

    // The page view counts from 0: at index 1 a step of 1 gives position 3, turned back into index
    // 2. Beyond either end nothing happens; there is no wrapping round.
    void step(int by) {
        const int target = _view->getCurrentPageIndex() + 1 + by;
        if (target < 1 || target > static_cast<int>(_pages.size())) return;
        choose(target);
        _view->setCurrentPageIndex(target - 1);
    }

    void choose(int position) {
        if (position < 1 || position > static_cast<int>(_pages.size())) return;
        // _chosen starts at 1, so without _chosenOnce the first choice of tab 1 would pass for a
        // repeat and never be highlighted.
        if (position == _chosen && _chosenOnce) return;
        _chosenOnce = true;
        int previous = _chosen;
        if (_openedOnEvent) {
            previous = 1;
            _openedOnEvent = false;
        }
        if (Page* old = previous >= 1 && previous <= static_cast<int>(_pages.size())
                            ? &_pages[static_cast<std::size_t>(previous - 1)]
                            : nullptr;
            old && old->tab) {
            widget(*old->tab, "imgChoose").setVisible(false);
        }
        for (const Page& page : _pages) {
            if (page.tab) widget(*page.tab, "imgChoose").setVisible(false);
        }
        Page& entry = _pages[static_cast<std::size_t>(position - 1)];
        if (entry.tab) widget(*entry.tab, "imgChoose").setVisible(true);
        TanSuoModel& tansuo = model<TanSuoModel>();
        tansuo.setChooseEventId(entry.eventId);
        // Needs the old position to know the direction of travel, so _chosen is updated only
        // afterwards.
        bringIntoView(position, previous);
        _chosen = position;
        if (entry.tab) showRedDian(*entry.tab, false);
        tansuo.setEventLstRed(entry.eventId);
    }

    // Jumps only when the tab is cut off on the side of travel. The offset is negative once
    // scrolled: with 600 visible and -200, a tab from 700 to 850 ends at 650 and causes a jump.
    // Going forward to the last tab always jumps to the far right.
    void bringIntoView(int position, int previous) {
        Widget* tab = _strip->getItem(position - 1);
        if (!tab) return;
        // The tab's position and the inner width are read below, so the layout has to be current.
        _strip->doLayout();
        const float x = tab->getPositionX() - tab->getContentSize().width * tab->getAnchorPoint().x;
        const float w = tab->getContentSize().width;
        const float o = _strip->getContentOffset().x;
        const float inner = _strip->getInnerContainerSize().width;
        const float visible = _strip->getContentSize().width;
        // When all tabs fit there is nothing to scroll.
        if (inner <= visible) return;
        const int last = static_cast<int>(_pages.size());
        if (previous < position) {
            if (position == last) {
                _strip->jumpToRight();
            } else if (o + x + w > visible && position != 1) {
                _strip->jumpToPercentHorizontal(100 * (x + w) / inner);
            }
        } else if (x < -o) {
            _strip->jumpToPercentHorizontal(100 * x / inner);
        }
    }

    ListView* _strip = nullptr;
    PageView* _view = nullptr;
    std::vector<Page> _pages;
    int _chosen = 1;
    bool _chosenOnce = false;
    // Set when onEnter() found the wanted event, and dropped by the first choose() that goes
    // through.
    bool _openedOnEvent = false;
};

}  // namespace

VIEW_CLASS(sys_tansuo_incident, SysTanSuoIncident, {.desc = "探索事件", .wtype = VC::SYSTEM})

}  // namespace cloudstep
