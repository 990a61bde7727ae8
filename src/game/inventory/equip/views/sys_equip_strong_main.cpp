// The raising of a piece of equipment, by strengthening, refinement or stars, on pages.
#include "game/base/windows/equip_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/equip_tips.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/inventory/gear/gear_pager.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

constexpr int kStrengthenEffect = 5003;
constexpr int kRiseEffect = 5004;
// Ordered by tab: tab 1 uses entry 0. The same tab number goes to upgradeSystem and is cast to
// EquipPage in onPushed, so the three orders must agree.
constexpr std::array kEquipStrongMainPages{unit_equip_strong, unit_equip_refine, unit_equip_wake};

// Pairs a pager, which decides the piece, with tabs, which decide the way of raising it; showPage
// brings the two together by handing the pager's current piece to the page of _tab. Pages send the
// requests, and the results come back here as model events, where effects and tips are played
// before the page is shown again. Results for a piece other than the current one are ignored.
class SysEquipStrongMain : public View<EquipUpgradeArgs> {
    void initWidget() override {
        // The pager has to exist before anything else is set up, since the master button, the page
        // and the event handlers all read it. Its callback redraws the page for the newly chosen
        // piece.
        _pager = GearPager::create(widget("pnlPager"), Gear::equip, args().itemId, guard([this] { showPage(); }));
        _pager->masterButton().setVisible(!_pager->isSingle() && hasReachedMaster());
        tabs().setBtnStr({"强  化", "精  炼", "升  星"});
        tabs().setBtnCB(guard([this](int tab) { chooseTab(tab); }));
        gateTabs();
        jumpToTargetEquip(args());
    }

    void initEventFunc() override {
        onClick(_pager->masterButton(), [this] { showMaster(_pager->wearer(), _tab); });
        BagModel& bag = model<BagModel>();
        EquipModel& equip = model<EquipModel>();
        addModelEvent(equip.EVENT_UPDATE_STRENGTH, [this](const EquipStrengthened& change) { onStrengthened(change); });
        addModelEvent(equip.EVENT_UPDATE_REFINE, [this](ItemId itemId) { onRefined(itemId); });
        addModelEvent(equip.EVENT_UPDATE_WAKE, [this](ItemId itemId) { onStarredUp(itemId); });
        addModelEvent(bag.EVENT_BAG_INFO_CHANGED, [this](const BagChange& change) {
            // While the pager still counts as whole, just the changed piece's cell is refreshed;
            // otherwise the view closes.
            _pager->isWhole() ? _pager->refreshCell(change.curEquip) : close();
        });
        addModelEvent(model<EquipModel>().EVENT_UPDATE_EQUIP,
                      [this](const EquipStrengthened& push) { onPushed(push); });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        // A new target for the open view takes the same path as the first one, so the piece and
        // the tab both change in place.
        onUpdate<EquipUpgradeArgs>([this](const EquipUpgradeArgs& target) { jumpToTargetEquip(target); });
    }

    TabBar& tabs() { return child<TabBar>("nodeTopBar"); }

    void redraw() override { gateTabs(); }

    // Its choice of a tab reads the greys, so it runs at set-up too.
    void gateTabs() {
        for (int tab = 1; tab <= std::ssize(kEquipStrongMainPages); ++tab) {
            const SystemId system = upgradeSystem(Gear::equip, tab);
            tabs().setBtnVisible(model<OpenModel>().isVisibleBtn(system), tab);
            tabs().setBtnGrays(!model<OpenModel>().systemIsOpen(system), tab);
        }
    }

    void jumpToTargetEquip(const EquipUpgradeArgs& target) {
        _pager->jumpTo(target.itemId);
        // chooseTab shows the page itself when it succeeds. When the wanted system is locked it
        // changes nothing, so the page of the present tab is shown for the new piece instead of
        // keeping the old one.
        if (!chooseTab(static_cast<int>(target.opIndex))) showPage();
    }

    // Returns false before touching _tab or the tab bar if the system is locked, so a refused
    // click leaves the page in sight as it was.
    bool chooseTab(int tab) {
        if (!ctrl<OpenCtrl>().isFuncOpen(upgradeSystem(Gear::equip, tab))) return false;
        _tab = tab;
        tabs().exitPractice(tab);
        showPage();
        return true;
    }

    void showPage() {
        // A reference is needed here: a page created below must be stored in _pages, and the loop
        // at the end compares addresses to find the one to keep visible.
        Weak<ViewBase>& shown = _pages[_tab - 1];
        if (shown) {
            shown->updateData(EquipPageArgs{.itemId = _pager->current()});
        } else {
            // A page is built on the first visit to its tab and merely given new data afterwards.
            // isAction is set in this branch alone, so the entry animation belongs to creation and
            // not to each change of piece.
            shown = createUnitView(kEquipStrongMainPages[_tab - 1], widget("pnlDown"),
                                   {.isAction = true, .itemId = _pager->current()});
        }
        for (const Weak<ViewBase>& page : _pages) {
            if (page) page->setVisible(&page == &shown);
        }
    }

    void onStrengthened(const EquipStrengthened& change) {
        if (change.curEquip != _pager->current()) return;
        equipStreTips(change.oldTipsData, change.newTipsData, true);
        // The change is captured by value because this runs when the effect ends, after the
        // event's own reference may be gone.
        const auto showGains = [change] { equipStreTips(change.oldTipsData, change.newTipsData); };
        playEffect(kStrengthenEffect, {.parent = &_pager->picture(), .onEnd = guard(showGains)});
        showPage();
    }

    void onRefined(ItemId itemId) {
        if (itemId != _pager->current()) return;
        // The old level was noted by the refinement page when it last refreshed. If it was 3 and
        // the piece is now at 4, the rise is played; if only experience was gained, both are 3 and
        // the page is just redrawn. The comparison must come before showPage, whose refresh
        // overwrites the noted level.
        if (model<EquipModel>().getOldRefineLv() != *model<BagModel>().item(itemId).equipData.refineLv) {
            playRise();
            audio().playSound(kUpgradeSound);
        }
        showPage();
    }

    void onStarredUp(ItemId itemId) {
        if (itemId != _pager->current()) return;
        playRise();
        showPage();
    }

    // A push counts as a result of the tab in sight.
    void onPushed(EquipStrengthened push) {
        if (EquipPage(_tab) == EquipPage::SHOW_REFINE) return onRefined(push.curEquip);
        if (EquipPage(_tab) == EquipPage::SHOW_UP_STAR) return onStarredUp(push.curEquip);
        // This refers into the local copy of the push, so the edits below reach onStrengthened
        // without altering the event for other listeners.
        EquipData& pushed = push.newTipsData;
        // A push without a level keeps the old one. The number of times is then derived from the
        // difference: from 20 to 23 gives 3, and a missing level gives 0. Critical hits are
        // reported as none.
        pushed.level = pushed.level.orElse(push.oldTipsData.level);
        pushed.trueTimes = pushed.level - push.oldTipsData.level;
        pushed.critCount = 0;
        pushed.critCount2 = 0;
        onStrengthened(push);
    }

    void playRise() {
        Image& picture = _pager->picture();
        // The effect sits 50 units below the centre of the picture.
        playEffect(kRiseEffect,
                   {.parent = &picture, .position = picture.getContentSize().at(anchor::center) - Vec2{0, 50}});
    }

    Weak<GearPager> _pager;
    // An entry is empty until its tab is first visited, so showPage tests for that before using
    // one.
    std::array<Weak<ViewBase>, kEquipStrongMainPages.size()> _pages;
    int _tab = 1;
};

}  // namespace

VIEW_CLASS(sys_equip_strong_main, SysEquipStrongMain, {.desc = "装备提升", .wtype = VC::SYSTEM})

}  // namespace cloudstep
