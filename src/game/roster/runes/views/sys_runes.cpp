// The rune bag: every rune the player owns, by quality, and their recycling.
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/roster/runes/runes_model.h"
#include "game/roster/runes/runes_rules.h"
#include "game/roster/runes/views/rune_widgets.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

// Lists the runes of the bag under a quality tab, with a second page for recycling them. Both
// pages share the tab strip, the empty notice and the counter, and _recycling tells which page is
// up. Changes of tab, page or rune quality, and each showing of the window, all end in refresh(),
// which redraws whatever depends on them.
constexpr float kRunesRowHeight = 140;
// Room above each row for the tag of a worn rune, which stands out above the row's corner.
constexpr float kRunesRowGap = 20;

class SysRunes : public View<> {
    void initWidget() override {
        _runes.create(*this,
                      {
                          .parent = &widget("pnl_tbView"),
                          .cellName = unit_runes_main_cell,
                          .cellH = kRunesRowHeight,
                          .interval = kRunesRowGap,
                          .more = &widget("pnlMore"),
                          .moreCB = guard([this](Widget& panel, int index, int) { fillMore(panel, _runes[index]); }),
                      },
                      [](TableViewCell& row, ItemId itemId, int) { row.setData(RuneArgs{itemId}); });
        _recycle = RecyclePanel::create(widget("pnlRecycle"), RecycleConst::rune);
        _qualities = TabStrip::create(widget("pnlParent"), guard([this] { refresh(); }));
        // refresh() reads the selected tab, so one is chosen before the page bar below can call
        // it.
        _qualities->show(1);

        auto& pages = child<TabBar>("nodeTopBar");
        pages.setBtnStr({"符  纹", "回  收"});
        pages.setBtnCB(guard([this](int page) {
            // Pages count from 1, in the order of the strings above, so 2 is the recycling page.
            _recycling = page == 2;
            refresh();
            if (_recycling) _recycle->cleanRedDot();
        }));
    }

    void initEventFunc() override {
        for (const char* name : {"btnNingYuan", "btnGo"})
            onClick(name, [] { openRuneDrawing("加入道盟后才能进行绘纹"); });
        // A hidden window can skip this, since active() refreshes when it is shown again.
        addModelEvent(model<RunesModel>().EVENT_QUALITY_RAISED, [this] {
            if (isShown()) refresh();
        });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        refresh();
        // The warning goes by all the runes in the bag, whatever tab is selected, and comes up at
        // each showing while the bag is nearly full.
        if (BagModel::isListNearlyFull(model<BagModel>().getBagDataByBagType(BagType::RUNES).size())) {
            viewMgr().showUI(pop_bag_full_tip);
        }
    }

    void refresh() {
        const int tab = _qualities->getSelected();
        widget("pnl_tbView").setVisible(!_recycling);
        widget("pnlRecycle").setVisible(_recycling);
        // The list is set on both pages, but the count comes from the page that is up.
        _runes.set(runesInBag(tab));
        const size_t count = _recycling ? _recycle->refresh({.qualities = qualitiesOfTab(tab)}) : _runes.size();
        widget("pnlBgTips").setVisible(count == 0);
        // The count is that of the selected tab, while the capacity is the whole bag's: 12 runes
        // under a tab with a capacity of 200 read 12/200.
        text("txtNumber").setString(fillText("$1/$2", count, config<BagRow>().at(BagType::RUNES).capacity));
    }

    void fillMore(Widget& panel, ItemId itemId) {
        // The button's opening condition is looked up under sys_equip_main and not under this
        // window, so a change to that entry also affects this panel.
        const SystemId system = systemOf("btnCZ1", sys_equip_main);
        const bool isOpen = model<OpenModel>().systemIsOpen(system);
        button(panel, "btnCZ1").setEnabled(isOpen);
        button(panel, "btnCZ1").setTitleColor(Color::hex(isOpen ? 0xFBF4B4 : 0xC4B29E));
        text(panel, "txtOpen").setVisible(!isOpen);
        text(panel, "txtOpen").setString(unlockText(system));
        // The id is captured by value, so the button keeps to this rune even if the list changes
        // order.
        onClick(panel, "btnCZ1", [itemId] { viewMgr().showUI(sys_runes_upgrade, {.itemId = itemId}); });
    }

    ListOf<ItemId> _runes;
    Weak<RecyclePanel> _recycle;
    Weak<TabStrip> _qualities;
    bool _recycling = false;
};

}  // namespace

VIEW_CLASS(sys_runes, SysRunes, {.desc = "符纹", .wtype = VC::SYSTEM})

}  // namespace cloudstep
