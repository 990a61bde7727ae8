// The raising of a daofa, by insight or by refinement, on pages.
#include "game/common/bars/tab_bar.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/daofa/views/dunwu_panel.h"
#include "game/inventory/daofa/views/jingyan_panel.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/inventory/gear/master_tracks.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"

namespace cloudstep {
namespace {

// The values start at 1 because they double as tab numbers: the tab bar, upgradeSystem,
// masterTrackOf and the opIndex of the arguments take them as they are.
enum DaofaStrongMainTab : int { dunwu = 1, jingyan };

constexpr int kDunwuEffect = 5029;

// One pager picks the daofa and both panels work on it. The pager reports a new choice to
// showDaofa, the tab bar calls chooseTab, and the bag and daofa models drive the redraws after a
// raise.
class SysDaofaStrongMain : public View<DaofaUpgradeArgs> {
    void initWidget() override {
        _pager = GearPager::create(widget("pnlPager"), Gear::daofa, args().itemId, guard([this] { showDaofa(); }));
        _dunwu = DunwuPanel::create(widget("pnl_dunwu"), *_pager.get(), widget("pnlLock"),
                                    guard([this](const DaofaDunwu& result) {
                                        // A result that arrives while the window is hidden is not
                                        // played, since only a visible run would end by lifting
                                        // the lock.
                                        if (isShown()) _dunwu->playResult(result);
                                    }));
        _jingyan = JingyanPanel::create(widget("pnl_jingyan"), *_pager.get(), guard([this](const DaofaJingyan& result) {
                                            if (isShown()) _jingyan->takeResult(result);
                                        }));
        _pager->masterButton().setVisible(hasReachedMaster());
        tabs().setBtnStr({"顿  悟", "精  研"});
        tabs().setBtnCB(guard([this](int tab) { chooseTab(tab); }));
        gate();
        // This comes last because it needs the pager, both panels and the tab callback in place.
        jumpToTargetDaofa(args());
    }

    void initEventFunc() override {
        // The track is worked out at the click, so it follows whichever tab is chosen by then.
        onClick(_pager->masterButton(), [this] { showMaster(_pager->wearer(), masterTrackOf(Gear::daofa, _tab)); });
        BagModel& bag = model<BagModel>();
        addModelEvent(model<DaofaModel>().EVENT_DAOFA_STRENGTH, [this](ItemId itemId) { onDunwuChange(itemId); });
        addModelEvent(bag.EVENT_BAG_INFO_CHANGED, [this](const BagChange& change) {
            // The check comes first: a pager that is no longer whole closes the window, and
            // neither its cell nor the jingyan page is refreshed.
            if (!_pager->isWhole()) return close();
            _pager->refreshCell(change.curDaofa);
            _jingyan->refresh();
        });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        onUpdate<DaofaUpgradeArgs>([this](const DaofaUpgradeArgs& target) { jumpToTargetDaofa(target); });
    }

    void active(bool show) override {
        View::active(show);
        if (show) return redDots().stopMonitor();
        leaveSight();
    }

    void destroy() override {
        leaveSight();
        for (Node* page : std::initializer_list<Node*>{_dunwu.get(), _jingyan.get()}) {
            if (page) page->removeFromParent();
        }
        model<DaofaModel>().setDaofasStreItems();
    }

    // Nothing plays out of sight, so nothing would lift the locks.
    void leaveSight() {
        // The monitor restarts before the null check, so red dots resume even if the panels have
        // already gone.
        redDots().startMonitor();
        if (!_dunwu || !_jingyan) return;
        _dunwu->stopFlight();
        widget("pnlLock").setVisible(false);
        _jingyan->abandon();
    }

    TabBar& tabs() { return child<TabBar>("nodeTopBar"); }

    void redraw() override { gate(); }

    // Its choice of a tab reads the greys, so it runs at set-up too.
    void gate() {
        _dunwu->gate();
        for (const int tab : {dunwu, jingyan}) {
            // Grey means that the system of that tab is not open yet; redraw repeats this when a
            // system opens.
            tabs().setBtnGrays(!model<OpenModel>().systemIsOpen(upgradeSystem(Gear::daofa, tab)), tab);
        }
    }

    void jumpToTargetDaofa(const DaofaUpgradeArgs& target) {
        chooseTab(target.opIndex);
        _pager->jumpTo(target.itemId);
        // Called here directly, so the materials are emptied whatever jumpTo does, even for the
        // daofa already on show.
        showDaofa();
    }

    void chooseTab(int tab) {
        // A closed system leaves _tab and the visible page as they were; jumpToTargetDaofa still
        // goes on to the requested daofa.
        if (!ctrl<OpenCtrl>().isFuncOpen(upgradeSystem(Gear::daofa, tab))) return;
        _tab = tab;
        tabs().exitPractice(tab);
        widget("pnl_dunwu").setVisible(tab == dunwu);
        widget("pnl_jingyan").setVisible(tab == jingyan);
        // insert reports true only for a tab not yet in the set, so each page plays its opening
        // animation once in the life of the window.
        if (_entered.insert(tab).second) playAnimation(tab == dunwu ? "animation0" : "animation1");
    }

    // Materials are chosen for one daofa; emptying the selection redraws the dunwu page.
    void showDaofa() {
        model<DaofaModel>().setDaofasStreItems();
        _jingyan->refresh();
    }

    void onDunwuChange(ItemId itemId) {
        // The event may name another daofa than the one on show; that one must not play on this
        // picture or empty this selection.
        if (itemId != _pager->current()) return;
        playEffect(kDunwuEffect,
                   {.parent = &_pager->picture(), .onEnd = guard([this] { widget("pnlLock").setVisible(false); })});
        model<DaofaModel>().setDaofasStreItems();
    }

    Weak<GearPager> _pager;
    Weak<DunwuPanel> _dunwu;
    Weak<JingyanPanel> _jingyan;
    std::set<int> _entered;
    int _tab = dunwu;
};

}  // namespace

VIEW_CLASS(sys_daofa_strong_main, SysDaofaStrongMain, {.desc = "道法提升", .wtype = VC::SYSTEM})

}  // namespace cloudstep
