// The god grid workshop: one open grid at a time above, and below the page that works on it.
#include <memory>

#include "engine/widgets/page_view.h"
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/views/unit_godgrid_item.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGodGridFrameTabs = 4;
constexpr int kLevelTab = 1;
constexpr int kStepTab = 2;

// The grid's name in the colour of its quality, outlined.
std::string titleMarkupGodGridFrame(std::int64_t quality, const std::string& name) {
    constexpr std::array<std::string_view, kGodGridQualities> colours{"#5FCD0E", "#5FCD0E", "#03BEED",
                                                                      "#FE3EFC", "#FE863E", "#FF3737"};
    // Qualities count from 1 and are clamped before the lookup, so 0 takes the first colour and 9
    // the sixth; at() therefore cannot throw.
    const auto colour =
        colours.at(static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, kGodGridQualities) - 1));
    return fillText("<font color=$1 size=30 outline=#000000,2>$2</font>", colour, name);
}

bool isGridOpened(int grid) {
    return model<OpenModel>().systemIsOpen(systemOf(fmt::format("pnlGodGridItem{}", grid), "sys_god_grid_info"));
}

// _grid and _tab are the state that both halves share. The arrows and a swipe on the upper pages
// all lead to switchTo, which moves _grid and then has choose bring the lower page to it. The tab
// bar calls choose directly and leaves the grid as it is.
class SysGodGridFrame : public View<GodGridFrameArgs> {
    void initWidget() override {
        ctrl<GodGridCtrl>().reqXianGeList();
        _grid = std::clamp(args().pageIndex, 1, kGodGrids);
        auto& pages = child<PageView>("vwDisciple");
        const auto moves = commonConfig<std::vector<std::pair<float, float>>>("xinggeMove", {});
        // Stops at the first closed grid, so the cards form an unbroken run and grid n is always
        // at position n - 1 of _cards, _pages and the page view. Skipping a closed grid instead
        // would break that indexing everywhere below.
        for (int grid = 1; grid <= kGodGrids && isGridOpened(grid); ++grid) {
            Widget& page = pages.pushBackClone(widget("pnlDiscipleCell"));
            _pages.emplace_back(page);
            // Held by pointer, so a card keeps its address while the vector grows.
            auto& card = *_cards.emplace_back(std::make_unique<UnitGodgridItem>(page.get("imgDisciple")));
            // The pair's second number is passed first. Grids beyond the end of the configured
            // list get no motion.
            if (std::cmp_less_equal(grid, moves.size()))
                card.runFloatAction(moves[grid - 1].second, moves[grid - 1].first);
            card.setTouchEnabled(false);
        }
        // The wanted grid may have no card, and their number is known only now. With no cards it
        // becomes 1, and onEnter returns before using it.
        _grid = std::min<int>(_grid, std::max<int>(1, static_cast<int>(_cards.size())));

        _vwDisciple = child<PageView>("vwDisciple");
    }

    void initEventFunc() override {
        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setTabs({"突  破", "提  品", "赋  元", "噬  元"}, guard([this](int tab) { choose(tab); }),
                     std::clamp(args().index, 1, kGodGridFrameTabs));
        for (int tab = 1; tab <= kGodGridFrameTabs; ++tab) {
            tabs.tab(tab).setVisible(model<OpenModel>().systemIsOpen(SystemId(GodGridConst::TabSystems.at(tab - 1))));
        }
        onUpdate<GodGridClick>([this] {
            // On the quality-step tab a click holds the lock, and while it is held switchTo leads
            // back to the current grid.
            if (_tab == kStepTab) _switchLock.hold();
        });
        onClick("btn_sLeft", [this] { switchTo(_grid - 1); });
        onClick("btn_sRight", [this] { switchTo(_grid + 1); });
        // Pages count from 0 and grids from 1.
        child<PageView>("vwDisciple").onPageTurned(guard([this](int page) { switchTo(page + 1); }));
        addModelEvent(model<GodGridModel>().EVENT_GOD_GRID_UP, [this](const GodGridUp&) { drawCard(_grid); });
    }

    void onEnter() override {
        if (_cards.empty()) return;
        _vwDisciple->setCurrentPageIndex(_grid - 1);
        for (int grid = 1; grid <= std::ssize(_cards); ++grid) drawCard(grid);
        drawArrows();
    }

    // The level-up page follows the grid in place; the others are made anew for it.
    void choose(int tab) {
        if (tab == _tab && tab == kLevelTab && _page) return _page->updateData(GodGridArgs{.index = _grid});
        // The old page is removed before its successor is created in the same panel.
        if (_page) removeUnitView(_page.get());
        _tab = tab;
        const GodGridArgs opening{.index = _grid};
        // The order must match the tab titles and GodGridConst::TabSystems, since all three are
        // read by the tab's number.
        constexpr std::array pages{&unit_godgrid_tupo_view, &unit_godgrid_breakup_view, &unit_godgrid_fuyuan_view,
                                   &unit_godgrid_tunshi_view};
        _page = &createUnitView(*pages.at(static_cast<std::size_t>(tab - 1)), widget("pnlBottom"), opening);
    }

    void drawCard(int grid) {
        if (grid < 1 || grid > std::ssize(_cards)) return;
        const GodGridRecord* record = model<GodGridModel>().getRecord(grid);
        const GodGridRow* row = GodGridModel::getGodGridList().find(grid);
        if (!record || !row) return;
        UnitGodgridItem& card = *_cards[grid - 1];
        card.updateItem(grid);
        // The card and the page's own widgets are drawn separately; the page is held weakly and
        // may be gone.
        if (!_pages[grid - 1]) return;
        Widget& page = *_pages[grid - 1];
        child<RichText>(page, "pnlName").setString(titleMarkupGodGridFrame(record->quality, row->name));
        image(page, "imgDiscipleRank").loadTexture(getQualityTag(record->quality));
    }

    void switchTo(int grid) {
        auto& pages = child<PageView>("vwDisciple");
        // A swipe has already turned the page when this runs, so it is not enough to return. On
        // grid 3, a swipe to grid 4 under the lock sets the target back to 3, and the scroll below
        // returns the page.
        if (_switchLock.held()) grid = _grid;
        if (grid < 1 || grid > std::ssize(_cards)) return;
        // An arrow needs this scroll; after a swipe the page is already there and it is skipped.
        if (pages.getCurrentPageIndex() != grid - 1) pages.scrollToPage(grid - 1, 0.2);
        // A page-turned call for the grid already shown ends here, so the lower page is not built
        // twice.
        if (grid == _grid) return;
        _grid = grid;
        drawArrows();
        drawCard(grid);
        // Must come after _grid is set, because choose opens the page for _grid.
        choose(_tab);
    }

    void drawArrows() {
        widget("btn_sLeft").setVisible(_grid > 1 && isGridOpened(_grid - 1));
        widget("btn_sRight").setVisible(_grid < kGodGrids && isGridOpened(_grid + 1));
    }

    std::vector<std::unique_ptr<UnitGodgridItem>> _cards;
    std::vector<Weak<Widget>> _pages;
    Weak<ViewBase> _page;
    PressLock _switchLock{*this, "switchLock", 1.2};
    int _grid = 1;
    // 0 matches no tab, so the first choose always creates a page.
    int _tab = 0;

    Weak<PageView> _vwDisciple;
};

}  // namespace

VIEW_CLASS(sys_god_grid_frame, SysGodGridFrame, {.desc = "星格养成", .wtype = VC::SYSTEM})

}  // namespace cloudstep
