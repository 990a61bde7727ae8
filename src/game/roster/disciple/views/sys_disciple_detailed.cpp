// A companion's training screen: its model, its attributes and a page for each way to raise it.
#include <algorithm>

#include "engine/widgets/page_view.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/bars/title_bar.h"
#include "game/roster/disciple/views/growth_page.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// Runs the training screen: a pager of portraits above and, below it, one page for the chosen way
// of raising the companion. Every change of companion ends in switchDisciple(), which moves the
// selection, fills nearby portraits and rebuilds or updates the page. Tabs go through chooseTab(),
// which builds the page if its system is open. The pill page is a mode of its own, without tabs.
// After each change updateLeaveCheck() decides whether leaving must first be confirmed.
struct DetailTab {
    const Window<DisciplePageArgs>& unit;
    std::string_view gate;  // Its button on the list screen.
};
// Position matters: tab n uses entry n − 1, and the tab number is also cast straight to
// DisciplePage. The pill page has no entry, so the fourth tab is gated by btnCZ5 and buildPage()
// must not be used for pills.
constexpr std::array kDiscipleDetailedTabs{DetailTab{unit_upgrade_view, "btnCZ1"}, DetailTab{unit_topo_view, "btnCZ2"},
                                           DetailTab{unit_disciple_train, "btnCZ3"},
                                           DetailTab{unit_disciple_practice, "btnCZ5"}};
constexpr double kDiscipleDetailedTurnSeconds = 0.6;
constexpr float kSwipeLength = 25;

SystemId systemOfTabDiscipleDetailed(int tab) {
    return systemOf(kDiscipleDetailedTabs[tab - 1].gate, sys_disciple);
}

class SysDiscipleDetailed : public View<DiscipleDetailArgs> {
public:
    // Closing takes the same path as any other way of leaving, so the question is asked here too.
    void close() override {
        willClose(guard([this] { View::close(); }));
    }

    // Proceeds at once when nothing needs confirming. Otherwise it waits for the answer, and a
    // refusal simply leaves the screen as it is.
    void willClose(const Callback<>& proceed) override {
        if (!_checkPage) return proceed();
        const auto onAnswer = [this, proceed](bool leave) {
            if (!leave) return;
            // Cleared before going on, so that a further check on the way out does not ask again.
            _checkPage = false;
            proceed();
        };
        viewMgr().showUI(pop_lianhun_return_tips, {.onAnswer = guard(onAnswer)});
    }

private:
    void initWidget() override {
        _pageIndex = args().btnIndex;
        // Sets the list and the selection that the pager, the portraits and the arrows below are
        // built from.
        gatherDisciples();
        const bool pills = _pageIndex == DisciplePage::pills;
        widget("screenHeader").setVisible(!pills);
        widget("nodeTopBar").setVisible(!pills);
        auto& title = child<TitleBar>("nodeSingleTopBar");
        title.setVisible(pills);
        title.setImgPath(DiscipleConst::SingleTopbarImagePath::Pill);
        title.setShowBG();

        for (size_t index = 0; index < _disciples.size(); ++index) {
            // Every companion gets its cell now, so that the pager has its full length, but the
            // portraits are filled in later by showNearby().
            pager().pushBackClone(widget("pnlDiscipleCell")).setName(numbered("pnlDisciple", index));
        }
        pager().setScrollEnabled(_disciples.size() > 1);
        _portraitShown.assign(_disciples.size(), false);
        showNearby();
        showArrows();

        _pnlBottomBig = widget("pnlBottomBig");
        _nodeTopBar = child<TabBar>("nodeTopBar");
    }

    void initEventFunc() override {
        onClick("btn_sLeft", [this] { stepPager(-1); });
        onClick("btn_sRight", [this] { stepPager(1); });
        pager().onTouch(guard([this](const TouchEvent& touch) { touchPager(touch); }), false, false);
        // A turn to a companion already selected by turnTo() changes nothing, as switchDisciple()
        // ignores a repeated index.
        pager().onPageTurned(guard([this](int index) { switchDisciple(index); }));
        onUpdate<DiscipleBrokeThrough>([this] { playUpEffect(); });

        BagModel& bag = model<BagModel>();
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(model<DiscipleModel>().EVENT_PRACTICE_CHANGED, [this] { updateLeaveCheck(); });
        addModelEvent(bag.EVENT_USE_UP_LEVEL_ITEM, [](const UpLevelItemUsed& used) {
            if (used.useType == FastUseType::exp) model<DiscipleModel>().onLevelUp(used.data.itemId);
        });
        // A disciple can be given up on a screen above this one. The pages, which subscribe later, never hear of it.
        addModelEvent(bag.EVENT_BAG_INFO_CHANGED, [this] {
            const auto exists = [](ItemId itemId) { return model<BagModel>().ifExist(itemId); };
            // One missing companion is enough. The base close is called directly, past
            // willClose(), so no question is asked about someone who is gone.
            if (!std::all_of(_disciples.begin(), _disciples.end(), exists)) View::close();
        });
    }

    void onEnter() override {
        pager().setCurrentPageIndex(_selected);
        if (_pageIndex == DisciplePage::pills) {
            // The pill page fills the larger bottom panel and is created directly, without tabs or
            // their gates.
            _page = createUnitView(unit_pill_view, *_pnlBottomBig, {.itemId = selectedId()});
            return;
        }
        greyTabs();
        _nodeTopBar->setTabs({"升  级", "进  阶", "洗  髓", "炼  魂"}, guard([this](int tab) { chooseTab(tab); }),
                             static_cast<int>(_pageIndex));
    }

    void active(bool show) override {
        View::active(show);
        // No page exists before the first one is created, and then there is nothing to check.
        if (show && _page) updateLeaveCheck();
    }

    PageView& pager() { return child<PageView>("vwDisciple"); }
    ItemId selectedId() const { return _disciples.at(_selected); }

    // The pager runs through the lineup, starting at the companion asked for. One who is not in
    // battle stands alone: with A, B, C fielded, opening B gives index 1, while opening D gives a
    // list of D only and index 0.
    void gatherDisciples() {
        for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) {
            if (grid->discItemId == args().itemId) _selected = static_cast<int>(_disciples.size());
            _disciples.push_back(grid->discItemId);
        }
        if (args().itemId && !DiscipleModel::getDiscipleIsBattle(args().itemId)) _disciples = {args().itemId};
    }

    // The chosen disciple's page and those beside it, which a drag brings into sight; the rest wait for their turn.
    void showNearby() {
        const int last = static_cast<int>(_disciples.size()) - 1;
        // Cut off at both ends: of five companions, index 0 fills 0 and 1, and index 4 fills 3 and
        // 4.
        for (int index = std::max(_selected - 1, 0); index <= std::min(_selected + 1, last); ++index) {
            if (!_portraitShown[index]) showDisciple(index);
        }
    }

    void showDisciple(int index) {
        constexpr int green = 2;
        // Marked so that showNearby() does not fill the cell again until playUpEffect() clears the
        // marks.
        _portraitShown[index] = true;
        const Item& disciple = model<BagModel>().item(_disciples[index]);
        const std::int64_t quality = disciple.discipleData.quality;
        Widget& cell = *pager().getItem(index);
        showPortrait(cell, disciple, "demandLabel");
        // Quality 2 is the lowest colour used here, so a companion of quality 0 or 1 gets that one
        // as well.
        text(cell, "demandLabel").setTextColor(getColorByQuality(std::max<std::int64_t>(quality, green)));
        if (getDisciplePainting(disciple.goodsId).empty()) printDebug("配置表找不到painting,使用默认的");
    }

    void showArrows() {
        widget("btn_sLeft").setVisible(_selected > 0);
        widget("btn_sRight").setVisible(_selected + 1 < std::ssize(_disciples));
    }

    void redraw() override { greyTabs(); }

    // The tabs' first choice reads the greys, so they are set before it.
    void greyTabs() {
        for (int tab = 1; tab <= std::ssize(kDiscipleDetailedTabs); ++tab) {
            child<TabBar>("nodeTopBar")
                .setBtnGrays(!model<OpenModel>().systemIsOpen(systemOfTabDiscipleDetailed(tab)), tab);
        }
    }

    void chooseTab(int tab) {
        if (ctrl<OpenCtrl>().isFuncOpen(systemOfTabDiscipleDetailed(tab))) {
            _pageIndex = static_cast<DisciplePage>(tab);
            // Training is animated only on its first visit: the exchange gives false then and true
            // ever after. For other pages the test stops early and leaves the flag alone.
            buildPage(_pageIndex != DisciplePage::training || !std::exchange(_trainingShown, true));
        }
        updateLeaveCheck();
    }

    void buildPage(bool isAnimation) {
        // The old page goes before the new one is created, so the bottom panel never holds two.
        removeUnitView(_page.get());
        _page = createUnitView(kDiscipleDetailedTabs[static_cast<size_t>(_pageIndex) - 1].unit, widget("pnlBottom"),
                               {.itemId = selectedId(), .isAnimation = isAnimation});
    }

    void updateLeaveCheck() {
        // The model works this out for the page and companion given here, so both must be up to
        // date before the call.
        model<DiscipleModel>().tipsReturn(_pageIndex, selectedId());
        _checkPage = model<DiscipleModel>().getCheckPage();
    }

    void stepPager(int step) {
        // Touch stays off for as long as the turn lasts, so a drag cannot cut into it. The timer
        // has a name so that allowPaging() can cancel it.
        pager().setTouchEnabled(false);
        timerAfter(kDiscipleDetailedTurnSeconds, "pagerLock", [this] { pager().setTouchEnabled(true); });
        turnTo(_selected + step, kDiscipleDetailedTurnSeconds);
    }

    void touchPager(const TouchEvent& touch) {
        if (touch.began()) {
            // A new touch cancels the pending hiding, so the swallowing panel stays up until 0.6
            // seconds after the last release.
            cancelTimer("swallow");
            widget("pnlSwallow").setVisible(true);
        }
        if (!touch.released()) return;
        timerAfter(kDiscipleDetailedTurnSeconds, "swallow", [this] { widget("pnlSwallow").setVisible(false); });
        // Heading home keeps the pager from choosing a page by its own measure.
        pager().scrollToPage(_selected);
        const float travel = touch.travel().x;
        // A swipe must exceed 25: a travel of −30 goes to the next companion, 30 to the previous
        // one, and exactly 25 stays.
        if (std::abs(travel) <= kSwipeLength) return;
        // The target is fixed at release, and the turn starts slightly later, after the scroll
        // home has been issued.
        timerAfter(0.02,
                   [this, target = _selected + (travel < 0 ? 1 : -1)] { turnTo(target, PageView::kTurnSeconds); });
    }

    void turnTo(int index, double seconds) {
        // Steps past either end are dropped here, so the arrows and the swipe need not check the
        // range.
        if (index < 0 || index >= std::ssize(_disciples)) return;
        pager().scrollToPage(index, seconds);
        switchDisciple(index);
    }

    void switchDisciple(int index) {
        // The new index is stored and compared with the old one in a single step; everything below
        // already sees the new selection.
        if (std::exchange(_selected, index) == index) return;
        showNearby();
        showArrows();
        if (!_page) return;
        if (_pageIndex == DisciplePage::pills) {
            // The pill page stays and is told of the new companion, while the other pages are
            // built anew, animated only for soul refining.
            _page->updateData(DiscipleSwitched{selectedId()});
        } else {
            buildPage(_pageIndex == DisciplePage::soulRefine);
        }
        updateLeaveCheck();
    }

    void allowPaging(bool allowed) {
        // A timer left from an arrow press would otherwise switch touch back on in the middle of
        // the effect.
        cancelTimer("pagerLock");
        for (const char* name : {"vwDisciple", "btn_sLeft", "btn_sRight"}) widget(name).setTouchEnabled(allowed);
    }

    void playUpEffect() {
        allowPaging(false);
        const auto reappear = [this] {
            pager().setOpacity(255);
            // After the fade of 1.3 seconds all marks are dropped, so the cells in reach are
            // redrawn with the new data at once and the others when they come near.
            _portraitShown.assign(_disciples.size(), false);
            showNearby();
            allowPaging(true);
        };
        pager().runAction(act::sequence(act::fadeOut(1.3), act::call(guard(reappear))));
    }

    std::vector<ItemId> _disciples;
    // By page: whether its portrait has been put in.
    std::vector<bool> _portraitShown;
    // Index into _disciples and into the pager alike.
    int _selected = 0;
    DisciplePage _pageIndex = DisciplePage::levelUp;
    Weak<ViewBase> _page;
    bool _trainingShown = false;
    // Whether leaving must be confirmed; updateLeaveCheck() sets it and a yes clears it.
    bool _checkPage = false;

    Weak<Widget> _pnlBottomBig;
    Weak<TabBar> _nodeTopBar;
};

}  // namespace

VIEW_CLASS(sys_disciple_detailed, SysDiscipleDetailed, {.desc = "道友培养", .wtype = VC::SYSTEM, .closeCheck = true})

}  // namespace cloudstep
