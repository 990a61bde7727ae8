// The star elements held, by quality, each a way into the inlay tab of the workshop.
#include "game/base/quality.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

constexpr float kGodgridBagRowHeight = 149;
constexpr float kGodgridBagRowInterval = 16;
constexpr float kGodgridBagMoreHeight = 100;
// Handed to sys_god_grid_frame as its index, so that it opens on the inlay tab.
constexpr int kInlayTab = 3;

// Lists star elements by item id, filtered by the chosen quality tab. Showing the window, a change
// of tab and a change in the bag all lead to refresh, which rebuilds _elements from the model; the
// counter, the empty notice and the full-bag warning are then taken from that list. A panel after
// the rows leads on to the workshop.
class SysGodGridBag : public View<> {
    void initWidget() override {
        _elements.create(*this,
                         {
                             .parent = &widget("pnl_tbView"),
                             .cell = &widget("pnlCell"),
                             .cellH = kGodgridBagRowHeight,
                             .interval = kGodgridBagRowInterval,
                             .more = &widget("pnlMore"),
                             .hollow = kGodgridBagMoreHeight,
                             .moreCB = guard([this](Widget& panel, int, int) { fillMore(panel); }),
                         },
                         [](TableViewCell& row, ItemId itemId, int) {
                             // The row holds only an id and looks the item up when it is drawn, so
                             // an item that has since left the bag is skipped.
                             if (const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId)) fillRow(row, *item);
                         });
        // The strip's callback runs refresh, which reads both _elements and _filters, so the list
        // is created before the strip and the strip is stored before its first tab is shown.
        _filters = TabStrip::create(widget("pnlParent"), guard([this](int) { refresh(); }));
        _filters->show(1);
        child<TabBar>("nodeTopBar").setTabs({"仙  元"}, guard([this](int) { refresh(); }));
        widget("pnlRecycle").setVisible(false);
    }

    void initEventFunc() override {
        onClick("btnGo", [] { viewMgr().showUI(sys_search_xianyuan); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) {
            // Refresh comes first because the warning goes by the size of _elements.
            refresh();
            warnIfFull();
        });
    }

    // Each showing, the first included, draws the list again and warns of a full bag.
    void active(bool show) override {
        View::active(show);
        if (!show) return;
        refresh();
        warnIfFull();
    }

    void refresh() {
        std::vector<ItemId> shown;
        // Only ids are kept; the item pointers serve just for this loop and don't outlive a later
        // change in the bag.
        for (const Item* item : model<GodGridModel>().getStarElements(_filters->getSelected()))
            shown.push_back(item->itemId);
        _elements.set(std::move(shown), true);
        // The notice stands in for the rows when the chosen quality has none.
        widget("pnlBgTips").setVisible(_elements.empty());
        // Twelve rows and a capacity of 200 read as 12/200.
        text("txtNumber")
            .setString(fillText("$1/$2", _elements.size(), config<BagRow>().at(BagType::GOD_GRID).capacity));
    }

    // Uses the count left by the last refresh and doesn't ask the bag itself.
    void warnIfFull() {
        if (BagModel::isListNearlyFull(_elements.size())) viewMgr().showUI(pop_bag_full_tip);
    }

    static void fillRow(TableViewCell& row, const Item& item) {
        const GoodsRow& goods = config<GoodsRow>().at(item.goodsId);
        row.text("txtName").setString(goods.name);
        row.text("txtName").setTextColor(getColorByQuality(goods.quality));
        row.text("txtDesc").setString(goods.desc);
        row.get<RuneCell>("pnlIcon").updateData({.goodsId = item.goodsId, .notRunes = true});
    }

    // Greys out the inlay button while the workshop's system is closed and tells when it opens.
    // The system is looked up under sys_equip_main, not under this window.
    void fillMore(Widget& panel) {
        const SystemId system = systemOf("btnCZ1", sys_equip_main);
        const bool isOpen = model<OpenModel>().systemIsOpen(system);
        Button& inlay = button(panel, "btnCZ1");
        // Enabled state and brightness are set together: one stops the taps, the other shows it.
        inlay.setEnabled(isOpen);
        inlay.setBright(isOpen);
        text(panel, "txtStr").setTextColor(Color::hex(isOpen ? 0xFBF4B4 : 0xC4B29E));
        text(panel, "txtOpen").setVisible(!isOpen);
        const std::optional<int> level = OpenModel::getSystemOpenLv(system);
        // Without a known level the label only says that it is coming soon; a level of 40 gives
        // 40级解锁.
        text(panel, "txtOpen").setString(level ? fmt::format("{}级解锁", *level) : "即将开启");
        onClick(panel, "btnCZ1", [] { viewMgr().showUI(sys_god_grid_frame, {.index = kInlayTab}); });
    }

    ListOf<ItemId> _elements;
    Weak<TabStrip> _filters;
};

}  // namespace

VIEW_CLASS(sys_godgrid_bag, SysGodGridBag, {.desc = "仙元背包", .wtype = VC::SYSTEM})

}  // namespace cloudstep
