// The equipment bag: every piece the player owns, with the way to raise each.
#include "game/activities/recharge/recharge_model.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

// Tabs count from 1, as the tab bar reports them, while _filters counts from 0, hence the "- 1"
// wherever a tab is used as an index.
enum EquipMainTab : int { equips = 1, chips, recycling };

// This filter value stands for no restriction: updateView turns it into an empty sub-type instead
// of passing it to equipSubType.
constexpr int kAllSlots = 5;
constexpr float kEquipMainRowHeight = 149;
constexpr float kEquipRowGap = 16;
constexpr int kEquipPageOfRecycling = 2;
constexpr int kChipPageOfSale = 2;

// Shows one of three tabs, two of which share the list in _items while the third has a recycle
// panel of its own. A tab change goes through showTab, a filter change through the strip's
// handler, and model news straight to updateView, which rebuilds the rows and the count from _tab
// and _filters. Rows carry item ids and look up their records themselves.
class SysEquipMain : public View<> {
    void initWidget() override {
        // Composing in a row sets this shared flag to false, so opening the bag makes the compose
        // buttons usable again.
        model<EquipModel>().setCellBtnTouchable(true);
        _capacity = model<RechargeModel>().getVipBagItemNum(VipTyped16);
        _items.create(*this,
                      {
                          .parent = &widget("pnl_tbView"),
                          .cellName = unit_equip_main_cell,
                          .cellH = kEquipMainRowHeight,
                          .interval = kEquipRowGap,
                          .more = &widget("pnlMore"),
                          .moreCB = guard([this](Widget& panel, int index, int) { fillMore(panel, _items[index]); }),
                      },
                      [](TableViewCell& row, ItemId itemId, int) { row.setData(EquipArgs{itemId}); });
        _recycle = RecyclePanel::create(widget("pnlRecycle"), RecycleConst::equip);
        _slots = TabStrip::create(widget("pnlFilters"), guard([this](int filter) {
                                      // The choice is stored under the current tab, so each tab
                                      // keeps its own filter when the player switches away and
                                      // back.
                                      _filters[_tab - 1] = filter;
                                      updateView();
                                  }));
        // The tab bar comes last because its handler, showTab, uses the list, the recycle panel
        // and the filter strip created above.
        child<TabBar>("nodeTopBar").setTabs({"装  备", "碎  片", "回  收"}, guard([this](int tab) { showTab(tab); }));
    }

    void initEventFunc() override {
        onClick("btnHuiShou",
                [] { ctrl<JumpCtrl>().jumpToFunction(Functions::recycle, JumpParam{.index = kEquipPageOfRecycling}); });
        onClick("btnChushou", [] {
            ctrl<JumpCtrl>().jumpToFunction(Functions::sale,
                                            JumpParam{.index = kChipPageOfSale, .titleStr = "选择碎片"});
        });
        const auto refresh = [this] { updateView(); };
        addModelEvent(model<EquipModel>().EVENT_UPDATE_COMPOUND, refresh);
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, refresh);
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, refresh);
        addModelEvent(model<RecycleNews>().UPDATE_UI, refresh);
    }

    void onEnter() override {
        // The number checked is that of the rows now in the list, not a separate count of the bag.
        if (BagModel::isListNearlyFull(_items.size())) viewMgr().showUI(pop_bag_full_tip);
    }

    void showTab(int tab) {
        // _tab must change before the rest: updateView and the strip's handler both pick the
        // filter through it, and an old value would read or overwrite another tab's choice.
        _tab = tab;
        _slots->show(_filters[tab - 1]);
        widget("pnl_tbView").setVisible(tab != recycling);
        widget("pnlRecycle").setVisible(tab == recycling);
        widget("btnHuiShou").setVisible(tab == equips);
        widget("btnChushou").setVisible(tab == chips);
        widget("pnl_txt").setVisible(tab != chips);
        updateView();
        if (tab == recycling) _recycle->cleanRedDot();
    }

    // On the recycling tab the ids stay empty, which clears the list, and the row count comes from
    // the recycle panel's refresh. On the others the bag is asked for pieces or chips of the
    // chosen sub-type. Filter 5 asks for all sub-types; filter 2 asks for equipSubType(2).
    void updateView() {
        const int filter = _filters[_tab - 1];
        const std::optional<int> subType =
            filter == kAllSlots ? std::nullopt : std::optional(EquipConst::equipSubType(filter));
        std::vector<ItemId> items;
        if (_tab != recycling) {
            const EquipSelection kind = _tab == equips ? EquipSelection::SEL_EQUIP : EquipSelection::SEL_CHIP;
            for (const Item* item : model<BagModel>().getEquipsByType(kind, subType)) items.push_back(item->itemId);
        }
        _items.set(std::move(items));
        const size_t rows = _tab == recycling ? _recycle->refresh({.subType = subType}) : _items.size();
        // With 37 rows and a capacity of 200 this reads "37/200".
        text("txtNumber").setString(fillText("$1/$2", rows, _capacity));
        widget("txtEmpty").setVisible(rows == 0);
    }

    void fillMore(Widget& panel, ItemId itemId) {
        for (const EquipPage page : {EquipPage::SHOW_STRENGTH, EquipPage::SHOW_REFINE, EquipPage::SHOW_UP_STAR}) {
            // The page's number does double duty: it completes the button's name in the layout and
            // selects the system that gates it.
            Button& way = button(panel, fmt::format("btnCZ{}", static_cast<int>(page)));
            gateMoreButton(way, upgradeSystem(Gear::equip, static_cast<int>(page)));
            // The id is captured by value, so the button stays tied to this piece even if the list
            // is rebuilt.
            onClick(way, [itemId, page] { showAfresh(sys_equip_strong_main, {itemId, page}); });
        }
    }

    int _tab = equips;
    std::array<int, 3> _filters{kAllSlots, kAllSlots, kAllSlots};
    // Read once in initWidget and not refreshed while the view is open.
    Amount _capacity = 0;
    ListOf<ItemId> _items;
    Weak<RecyclePanel> _recycle;
    Weak<TabStrip> _slots;
};

}  // namespace

VIEW_CLASS(sys_equip_main, SysEquipMain, {.desc = "装备背包", .wtype = VC::SYSTEM})

}  // namespace cloudstep
