// The daofa bag: every daofa the player owns, with the way to raise each.
#include "game/activities/recharge/recharge_model.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/daofa_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/daofa/daofa_rules.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

// Tabs count from 1, so this is the second title given to the tab bar.
constexpr int SEL_RECYCLE = 2;
constexpr int kDaofaPageOfRecycling = 3;
constexpr float kDaofaMainRowHeight = 170;

SystemId raidSystem() {
    return systemOf("btnLilian2", sys_canzhang);
}

// While the raid is closed, the tip names the level that opens it if there is one, so 30 gives
// "夺残篇30级开放"; otherwise the model's general tip is shown.
void goForMore() {
    if (model<OpenModel>().systemIsOpen(raidSystem())) {
        viewMgr().showUI(sys_canzhang);
        return;
    }
    const std::optional<int> level = OpenModel::getSystemOpenLv(raidSystem());
    viewMgr().showTip(level ? fmt::format("夺残篇{}级开放", *level) : model<OpenModel>().getNoOpenTip(raidSystem()));
}

// The bag also holds books that carry no daofa data. They cannot be raised, so they get a tip
// worded for the page that was asked for.
void openUpgrade(ItemId itemId, int page) {
    if (model<BagModel>().item(itemId).daofaData.has()) return showAfresh(sys_daofa_strong_main, {itemId, page});
    viewMgr().showTip(page == 1 ? "悟道书不可进行顿悟" : "悟道书不可进行精研");
}

// Two tabs, the bag and recycling, share the quality filter, the count and the "empty" panel.
// Every change of tab, filter or bag ends in updateView(), which sets all of these from
// _isRecycling and that tab's filter.
class SysDaofaMain : public View<> {
    void initWidget() override {
        // Rows hold item ids. The fold-out panel is given only a row index, which is turned into
        // an id through the same list.
        _daofas.create(*this,
                       {
                           .parent = &widget("pnl_tbView"),
                           .cellName = unit_daofa_main_cell,
                           .cellH = kDaofaMainRowHeight,
                           .more = &widget("pnlMore"),
                           .moreCB = guard([this](Widget& panel, int index, int) { fillMore(panel, _daofas[index]); }),
                       },
                       [](TableViewCell& row, ItemId itemId, int) { row.setData(DaofaArgs{itemId}); });
        _recycle = RecyclePanel::create(widget("pnlRecycle"), RecycleConst::daofa);
        _qualities = TabStrip::create(widget("pnlFilters"), guard([this](int filter) {
                                          // Stored under the tab in sight, so the other tab keeps
                                          // its own filter.
                                          _filterOfTab[_isRecycling] = filter;
                                          updateView();
                                      }));
        // Comes last because showTab() uses _recycle and _qualities, which are made above.
        child<TabBar>("nodeTopBar").setTabs({"道  法", "回  收"}, guard([this](int tab) { showTab(tab); }));
    }

    void initEventFunc() override {
        onClick("btn_get", [] { goForMore(); });
        onClick("btnHuiShou",
                [] { ctrl<JumpCtrl>().jumpToFunction(Functions::recycle, JumpParam{.index = kDaofaPageOfRecycling}); });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, model<RecycleNews>().UPDATE_UI);
        // An opened system changes what the buttons allow but not which daofas are owned, so the
        // rows are refreshed without building the list again.
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { _daofas.refresh(false); });
    }

    void onEnter() override {
        // Counts the rows in the list, so the list has to be filled before the screen enters.
        if (BagModel::isListNearlyFull(_daofas.size())) viewMgr().showUI(pop_bag_full_tip);
    }

    void showTab(int tab) {
        // Set first, since the filter, the visibility and updateView() below all depend on it.
        _isRecycling = tab == SEL_RECYCLE;
        if (_isRecycling) _recycle->cleanRedDot();
        _qualities->show(_filterOfTab[_isRecycling]);
        for (const char* name : {"pnl_tbView", "btnHuiShou"}) widget(name).setVisible(!_isRecycling);
        widget("pnlRecycle").setVisible(_isRecycling);
        updateView();
    }

    void redraw() override { updateView(); }

    void updateView() {
        // No value means no filter: the whole bag is listed then.
        const std::optional<std::vector<int>> qualities = qualitiesOfFilter(_filterOfTab[_isRecycling]);
        std::vector<ItemId> daofas;
        if (!_isRecycling) {
            const Items items =
                qualities ? DaofaModel::getDaofaListDifQuality(*qualities) : DaofaModel::getDaofaBagList();
            for (const Item* item : items) daofas.push_back(item->itemId);
        }
        // On the recycling tab this sets an empty list, as the rows there belong to the recycle
        // panel.
        _daofas.set(std::move(daofas));
        // The recycle panel is filled by this call and returns its number of rows, so both tabs
        // can share the lines below.
        const size_t rows = _isRecycling ? _recycle->refresh({.qualities = qualities}) : _daofas.size();
        // On the bag tab the first number counts the rows that pass the filter, not everything
        // owned, while the limit after the slash stays the same for every filter.
        text("txtNumber").setString(fillText("$1/$2", rows, model<RechargeModel>().getVipBagItemNum(VipTyped15)));
        widget("pnlEmpty").setVisible(rows == 0);
    }

    // The handlers are set at each filling and carry the id by value, so they act on the daofa
    // whose row was opened.
    void fillMore(Widget& panel, ItemId itemId) {
        for (const int page : {1, 2}) {
            Button& way = button(panel, fmt::format("btnCZ{}", page));
            gateMoreButton(way, upgradeSystem(Gear::daofa, page));
            onClick(way, [itemId, page] { openUpgrade(itemId, page); });
        }
        onClick(panel, "btnContend", [] {
            if (ctrl<OpenCtrl>().isFuncOpen(raidSystem())) viewMgr().showUI(sys_canzhang);
        });
    }

    bool _isRecycling = false;
    // Indexed by _isRecycling: false is 0, the bag, and true is 1, recycling. Both start without a
    // filter on quality.
    std::array<int, 2> _filterOfTab{kAllQualities, kAllQualities};
    ListOf<ItemId> _daofas;
    Weak<RecyclePanel> _recycle;
    Weak<TabStrip> _qualities;
};

}  // namespace

VIEW_CLASS(sys_daofa_main, SysDaofaMain, {.desc = "道法背包", .wtype = VC::SYSTEM})

}  // namespace cloudstep
