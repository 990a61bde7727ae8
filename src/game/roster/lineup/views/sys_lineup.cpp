// The lineup: the companions in play, their gear, their bonds and their order.
#include <cmath>

#include "engine/layout/timeline.h"
#include "engine/widgets/page_view.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/guide.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/lineup/battle_order.h"
#include "game/roster/lineup/views/lineup_gear.h"
#include "game/roster/lineup/views/lineup_heads.h"
#include "game/roster/lineup/views/lineup_stats.h"
#include "game/roster/runes/runes_model.h"
#include "game/roster/xinfa/xinfa_tips.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/press_lock.h"

namespace cloudstep {
namespace {

// Drives the lineup screen: a pager of places, with heads, gear and stats that follow the chosen
// one. _chosen and _pages are the shared state, and makePages has to create a place's page before
// choose or showFigure can act on it. Head taps, swipes and page turns pass through mark, which
// keeps _chosen, the selected head and the figure in step. Figures arrive by callback and are
// checked against their page first. A drag hides the panels, and the kReshow timer or a page turn
// brings them back.
constexpr float kLineupSwipe = 25;
constexpr std::string_view kTouchBlock = "touchBlock";
constexpr std::string_view kReshow = "reshow";
constexpr std::string_view kFading = "fading";
constexpr int kLineupBackdropEffect = 5286;
constexpr int kEditorEffect = 5294;
constexpr int kXinFaEffect = 5136;
constexpr int kXinFaSound = 6010;

// 0 when nobody stands there.
int modelAt(LineupPlace place) {
    const Item* disciple = discipleAt(place);
    return disciple ? model<BagModel>().getGoodsModel(disciple->goodsId) : 0;
}

class SysLineup : public View<LineupArgs> {
    // jump sets the page at once; scroll animates towards it and holds _pageLock meanwhile.
    enum class Turn { jump, scroll };

    // Holds what was last asked for, not what has loaded, so that showFigure can skip an unchanged
    // figure and drop a late one. A modelId of 0 means that nothing has been asked for or nobody
    // stands there.
    struct Page {
        Weak<Widget> view;
        int modelId = 0;  // Of the figure that it shows or waits for.
        std::int64_t quality = 0;
    };

    void initWidget() override {
        // Has to precede showModeIcons at the end, which picks its pictures by this flag.
        _runeMode = args().isRunes;
        _pageView = child<PageView>("vwPage");
        _heads = add<LineupHeads>(*this, guard([this](LineupPlace place) { tapHead(place); }));
        _gear = add<LineupGear>(*this);
        _stats = add<LineupStats>(*this, guard([this] { switchMode(); }));
        playEffect(kLineupBackdropEffect, {.parent = &widget("nodeBackdropLight"), .loop = true});
        playEffect(kEditorEffect, {.parent = &widget("btnBuZhen"), .loop = true}).setScale(0.5F);
        showModeIcons();
    }

    void initEventFunc() override {
        onClick("btnBuZhen", [] { viewMgr().showUI(pop_lineup_embattle); });
        const auto openDetails = [this](const TouchEvent& event) {
            // _chosen is read when the touch ends, so one handler serves whichever place is
            // current.
            if (event.ended() && discipleAt(_chosen)) viewMgr().showUI(pop_lineup_details, {.index = _chosen});
        };
        widget("pnlClick").onTouch(guard(openDetails), true).setSwallowTouches(false);
        _pageView->onTouch(guard([this](const TouchEvent& event) { dragPages(event); }), false, false);
        _pageView->onPageTurned(guard([this](int index) { pageTurned(numberAt<LineupPlace>(index)); }));

        LineupModel& lineup = model<LineupModel>();
        for (Event<>* event : {&lineup.EVENT_LINEUP_LOADED, &lineup.EVENT_MEMBER_PLACED}) {
            addModelEvent(*event, [this] {
                // Changes that come while the screen is hidden can be skipped, because active()
                // refreshes when it is shown again.
                if (isShown()) refresh();
            });
        }
        // Figures that the server tells while the screen shows (a push may come after the reply that let the player
        // back) reach the chosen place's panel, with their pulse.
        addModelEvent(lineup.EVENT_UPDATE_LINEUP, [this] {
            if (isShown() && discipleAt(_chosen)) _stats->fill(_chosen);
        });
        // A swap or a raised quality leaves the number in _chosen as it was but can change the
        // figure or companion there, so the pages are updated and the same place is chosen again.
        const auto reorder = [this] {
            makePages();
            choose(_chosen, Turn::jump);
        };
        addModelEvent(lineup.EVENT_ORDER_SWAPPED, [this, reorder] {
            if (isShown()) reorder();
        });
        addModelEvent(model<RunesModel>().EVENT_QUALITY_RAISED, [this, reorder] {
            if (isShown()) reorder();
        });
        // The xinfa slots follow an order that the battle-order editor has changed.
        addModelEvent(lineup.EVENT_SWAP_ORDER, [this] {
            if (isShown()) _gear->showXinFa(_chosen);
        });
        addModelEvent(model<LineupModel>().EVENT_CHANGE_XINFA, [this](const M_Lineup::XinFaRequest& change) {
            // Type 0 gets no celebration, but the refresh follows in either case.
            if (change.xinfaType != 0) celebrateXinFa(static_cast<int>(change.xinfaType));
            refresh();
        });
        addModelEvent(lineupHooks().EVENT_CHANGE_GONG, [this] { showFigure(LineupPlace(1)); });
    }

    void onEnter() override {
        hidePanels();
        const Vec2 away{display().width, 0};
        // The pager starts one screen width to the right and slides back in 0.3 seconds;
        // resetPosition then settles it in its place. Page touches stay blocked for a full second,
        // beyond the end of the slide.
        _pageView->setPosition(_pageView->getPosition() + away);
        _pageView->runAction(act::sequence(act::easeExpoOut(act::moveBy(0.3, -away)),
                                           act::call(guard([this] { _pageView->resetPosition(); }))));
        blockPageTouches(1);
    }

    void active(bool show) override {
        View::active(show);
        if (show) refresh();
    }

    void updateRedDot() override {
        View::updateRedDot();
        _gear->showBadges(_runeMode);
        _stats->showBadges();
        _heads->showProgress();
    }

    void refresh() {
        LineupModel& lineup = model<LineupModel>();
        // The newly placed companion's place is read and then reset, so it steers one refresh
        // only; later ones stay on _chosen.
        const LineupPlace placed = lineup.getNewChoose();
        lineup.resetNewChoose();
        makePages();
        // A place without a page falls back to _chosen. This relies on makePages having run just
        // before.
        choose(placed && indexOf(placed) < _pages.size() ? placed : _chosen, Turn::jump);
        // Hiding first makes showPanels see pnlRight as hidden and play its opening animation; an
        // empty place simply stays without panels.
        hidePanels();
        if (discipleAt(_chosen)) showPanels();
    }

    // Pages and figures

    void makePages() {
        while (std::ssize(_pages) < std::max(openPlaceCount(), 1)) addPage(numberAt<LineupPlace>(_pages.size()));
        for (size_t index = 0; index < _pages.size(); ++index) {
            const auto place = numberAt<LineupPlace>(index);
            _pages[index].view->get("pnlAdd").setVisible(!discipleAt(place));
            // Only figures that were asked for before are brought up to date here. The others wait
            // until mark reaches their place, which spares loading them all at once.
            if (_pages[index].modelId) showFigure(place);
        }
        _heads->refresh();
    }

    void addPage(LineupPlace place) {
        Widget& page = _pageView->pushBackClone(widget("pnlPage"));
        page.setName(fmt::format("pnlPage{}", place.value()));
        // Only the view is set; modelId stays 0, so the first showFigure for an occupied place
        // sees a difference and loads. Pages must be added in place order, as index and place are
        // converted into each other.
        _pages.push_back({&page});
        const auto [x, y] = commonConfig<std::pair<float, float>>("lineupModelOffset");
        page.get("pageModel").shiftFromPlace({x, y});

        Widget& hint = page.get("pnlAdd");
        const auto pick = [place](const TouchEvent& event) {
            if (event.ended()) viewMgr().showUI(pop_lineup_add, {.index = place});
        };
        hint.onTouch(guard(pick), true).setSwallowTouches(false);
        // The four moves add up to zero (-28, -2, +28, +2), so the hint does not drift however
        // often the two-second cycle repeats.
        hint.runAction(act::repeatForever(act::sequence(act::moveBy(0.9, {0, -28}), act::moveBy(0.1, {0, -2}),
                                                        act::moveBy(0.9, {0, 28}), act::moveBy(0.1, {0, 2}))));
    }

    void showFigure(LineupPlace place) {
        if (indexOf(place) >= _pages.size()) return;
        Page& page = _pages[indexOf(place)];
        const int modelId = modelAt(place);
        const std::int64_t quality = modelId ? *discipleAt(place)->discipleData.quality : 0;
        // Also ends the call for an empty place that was empty before, as both values are 0 on
        // each side.
        if (modelId == page.modelId && quality == page.quality) return;
        // Recorded before the load starts, so that the callback has the latest request to compare
        // with.
        page = {page.view, modelId, quality};
        page.view->get<DiscipleFigure>("pageModel").clear();
        if (!modelId) return;
        getDiscipleResSync(
            modelId, guard([this, place](int loaded) {
                // The page is looked up again by place, since a reference kept from before could
                // dangle once addPage grows the vector.
                const Page& now = _pages[indexOf(place)];
                // The place may have changed during the load: if model 5 was asked for and then 8,
                // the arrival of 5 is dropped.
                if (now.modelId != loaded) return;
                now.view->get<DiscipleFigure>("pageModel").showModel(loaded, static_cast<int>(now.quality));
            }));
    }

    // Choosing a place

    void mark(LineupPlace place) {
        _chosen = place;
        _heads->select(place);
        showFigure(place);
    }

    void choose(LineupPlace place, Turn turn) {
        if (indexOf(place) >= _pages.size()) return;
        mark(place);
        if (turn == Turn::jump) {
            _pageView->setCurrentPageIndex(static_cast<int>(indexOf(place)));
        } else {
            // The lock makes pageTurned ignore turns reported early in the scroll. The panels need
            // no second filling on arrival, because the lines below fill them now.
            quickSwitch(place.value());
            _pageLock.hold();
        }
        widget("pnlClick").setVisible(discipleAt(place));
        // With nobody there, gear and stats keep their old content; refresh and pageTurned keep
        // the panels hidden for such a place.
        if (!discipleAt(place)) return;
        _stats->fill(place);
        _gear->fill(place);
        ctrl<RedDotCtrl>().updateView(sys_lineup);
        updateRedDot();
    }

    void quickSwitch(int number) {
        // Past the last page nothing happens, while numbers below 1 are raised to 1: with four
        // pages, 5 is ignored and 0 scrolls back to the first.
        if (number > std::ssize(_pages)) return;
        _quickTarget = LineupPlace(std::max(number, 1));
        mark(_quickTarget);
        // The target is read when the timer fires, so a choice made in those 0.02 seconds is the
        // one scrolled to.
        timerAfter(0.02, "scroll", [this] { _pageView->scrollToPage(static_cast<int>(indexOf(_chosen)), 0.7); });
        blockPageTouches(0.2);
    }

    void blockPageTouches(double seconds) {
        _pageView->setTouchEnabled(false);
        timerAfter(seconds, kTouchBlock, [this] { _pageView->setTouchEnabled(true); });
    }

    void pageTurned(LineupPlace place) {
        // A turn to the chosen place is normally no news. After a swipe it is: quickSwitch has
        // already marked the target but filled no panels, so from 2 to 3 the arrival at 3 equals
        // _quickTarget and goes on to choose.
        if ((place != _quickTarget && place == _chosen) || _pageLock.held()) return;
        // The panels are settled right here, so a reshow still pending from the drag is dropped.
        cancelTimer(kReshow);
        discipleAt(place) ? showPanels() : hidePanels();
        choose(place, Turn::jump);
        if (place == LineupPlace(2)) child<ScrollView>("vwDiZi").jumpToLeft();
    }

    void dragPages(const TouchEvent& event) {
        const Vec2 travel = event.travel();
        if (event.moved() && std::max(std::abs(travel.x), std::abs(travel.y)) > kLineupSwipe) {
            // Only the first move past the threshold cancels the pending reshow; the exchange
            // keeps later moves of the same drag from doing it again.
            if (!std::exchange(_draggedAway, true)) cancelTimer(kReshow);
            fadePanels();
        }
        if (!event.released()) return;
        // Moving left leads to the next place: a travel of -60 at place 2 asks for 3, and +60 asks
        // for 1. A vertical drag hides the panels but turns no page.
        if (std::abs(travel.x) > kLineupSwipe) quickSwitch(_chosen.value() + (travel.x < 0 ? 1 : -1));
        if (!_draggedAway || !discipleAt(_chosen)) return;
        _draggedAway = false;
        // The 0.8 seconds outlast the 0.02 second wait and 0.7 second scroll of quickSwitch, so
        // the page can be at rest when it is compared with _chosen.
        timerAfter(0.8, kReshow, [this] {
            const bool atRest = numberAt<LineupPlace>(_pageView->getCurrentPageIndex()) == _chosen;
            if (atRest && discipleAt(_chosen)) showPanels();
        });
    }

    void tapHead(LineupPlace place) {
        if (_pageLock.held()) return;
        const LineupModel& lineup = model<LineupModel>();
        // A place for which the model gives no answer counts as closed.
        if (!lineup.isPosOpen(place).value_or(false)) {
            const int level = lineup.getPosOpenLv(place).value_or(0);
            return viewMgr().showTip(place == LineupConst::kAidPlace ? fillText("$1级开启援助", level)
                                                                     : fillText("$1级可上阵第$2人", level, place));
        }
        if (discipleAt(place)) {
            // Only a direct neighbour scrolls: from 2, a tap on 3 scrolls, while 5 or 2 itself
            // jumps.
            choose(place, std::abs(place.value() - _chosen.value()) == 1 ? Turn::scroll : Turn::jump);
            cancelTimer(kReshow);
            // Hidden first so that showPanels replays its opening animation even when the panels
            // were already up.
            hidePanels();
            showPanels();
        } else {
            viewMgr().showUI(pop_lineup_add, {.index = place});
        }
        // Reached for occupied and empty places alike, but not after a tap on a closed place or
        // one made while the page lock is held.
        guide().doGuideCB();
    }

    // The panels over a page

    void hidePanels() {
        for (const char* name : {"pnlRight", "pnlLeft", "pnlDown", "pnlRunes"}) widget(name).setVisible(false);
    }

    void fadePanels() {
        // dragPages calls this for each move past the threshold; the timer and visibility checks
        // keep the animation from starting over.
        if (hasTimer(kFading) || !widget("pnlRight").isVisible()) return;
        playAnimation("animation");
        timerAfter(0.02, kFading, [this] { hidePanels(); });
    }

    void showPanels() {
        if (!widget("pnlRight").isVisible()) playAnimation("scaleDown");
        widget("pnlRight").setVisible(true);
        widget("pnlLeft").setVisible(true);
        showModePanel();
    }

    void showModePanel() {
        // pnlRight stands for the panels as a whole, so while it is hidden neither mode's panel is
        // brought up.
        const bool shown = widget("pnlRight").isVisible();
        widget("pnlRunes").setVisible(shown && _runeMode);
        widget("pnlDown").setVisible(shown && !_runeMode);
    }

    void showModeIcons() {
        image("imgR1").loadTexture(_runeMode ? "res/csbimages/main_icon/6585.png" : "res/csbimages/main_icon/6584.png");
        image("imgR1_0").loadTexture(_runeMode ? "res/csbimages/main_icon/6503_name.png"
                                               : "res/csbimages/main_icon/6506_name.png");
    }

    void switchMode() {
        _runeMode = !_runeMode;
        _gear->showBadges(_runeMode);
        showModeIcons();
        // The incoming panel joins the outgoing one for the animation; 0.6 seconds later
        // showModePanel leaves only the one that the mode calls for. The rune lights are off in
        // between.
        widget(_runeMode ? "pnlRunes" : "pnlDown").setVisible(true);
        playAnimation(_runeMode ? "runes" : "inversionRunes");
        _gear->showRuneLights(false);
        timerAfter(0.6, "mode", [this] {
            showModePanel();
            _gear->showRuneLights(true);
        });
    }

    void celebrateXinFa(int typeId) {
        audio().playSound(kXinFaSound);
        Effect& effect = playWinTopEffect(kXinFaEffect, true, guard([typeId] {
                                              RoleModel& role = model<RoleModel>();
                                              // Both fight points are read when the effect calls
                                              // back, not when the change arrived; a missing old
                                              // value counts as 0.
                                              const Amount before = role.getOldFightPoint().value_or(0);
                                              xinfaTips(before, role.getNowFightPoint(), typeId);
                                          }));
        effect.setPosition(display().center());
        // The effect is stretched from a base of 720 by 1280, each axis on its own: 1080 by 1920
        // gives 1.5 for both, 1080 by 2560 gives 1.5 and 2.
        effect.setScale(display().width / 720, display().height / 1280);
    }

    // A quick switch keeps the page that it turns to from being taken for a swipe.
    PressLock _pageLock{*this, "pageLock", 0.3};
    Weak<PageView> _pageView;
    Weak<LineupHeads> _heads;
    Weak<LineupGear> _gear;
    Weak<LineupStats> _stats;
    std::vector<Page> _pages;
    LineupPlace _chosen{1};
    // The last target of quickSwitch, kept after arrival and read by pageTurned.
    LineupPlace _quickTarget;
    bool _runeMode = false;
    // A drag has hidden the panels, and they have not been promised back yet.
    bool _draggedAway = false;
};

}  // namespace

VIEW_CLASS(sys_lineup, SysLineup, {.desc = "阵容", .wtype = VC::SYSTEM, .wneed = VC::BOTTON})

}  // namespace cloudstep
