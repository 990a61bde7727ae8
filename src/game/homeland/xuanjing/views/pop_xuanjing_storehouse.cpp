// The homeland bag, on four tabs, four goods to a row; an empty tab points to where its goods are gained.
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "ui/badges.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows one tab of the bag at a time. The tab buttons, the bag and red dot events and the opening
// all go through choose, which remembers the tab, asks the model for its rows and hands them to
// the list, and the list has fillRow draw each one. The go button reads the remembered tab, so it
// leads to the source of the goods on show. Tabs are numbered from 1, while the arrays that
// describe them start at 0.
struct StoreTab {
    std::string_view caption;
    std::string_view empty;
    std::string_view button;
    std::string_view window;
};

// The order must match the tab numbers given to getStoreHouseData. The first entry names no button
// or window, which holds only because choose hides the go button on tab 1.
constexpr std::array<StoreTab, 4> kXuanjingStorehouseTabs{
    {{"全部", "上仙，没有材料了", "", ""},
     {"材料", "上仙，没有材料了！", "btnTanSuo", "sys_tansuo"},
     {"酒", "上仙，没有酒了！", "btnNiangJiu", "sys_makebrew"},
     {"种子", "上仙，没有种子了！", "btnLingTian", "sys_xuanjing_farmland"}}};

class PopXuanJingStorehouse : public View<> {
    void initWidget() override {
        for (int tab = 1; tab <= 4; ++tab) {
            Widget& button = widget(fmt::format("pnlBtn{}", tab));
            // Must be filled for all four tabs before the first choose, which goes through every
            // one of them.
            _tabs[static_cast<size_t>(tab - 1)] = button;
            button.get<Text>("txtTab").setString(
                std::string(kXuanjingStorehouseTabs[static_cast<size_t>(tab - 1)].caption));
            onClick(button, [this, tab] { choose(tab); });
        }
        _pnlBgTips = widget("pnlBgTips");
        _lblTips = text("lblTips");
        _btnGo = widget("btnGo");
        _rows.create(*this, {.parent = &widget("pnlContent"), .cell = &widget("pnlCell"), .interval = 16},
                     [this](TableViewCell& row, const StoreRow& entries, int) { fillRow(row, entries); });
        // Comes last, since choose needs the tabs, the tips and the list set up above.
        choose(1);
    }

    void initEventFunc() override {
        onClick("btnGo", [this] { goGain(); });
        // Choosing the current tab again fetches its rows afresh, so a change in the bag keeps the
        // player on the same tab.
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this] { choose(_tab); });
        addModelEvent(redDots().EVENT_UPDATE_REDDOT, [this] { choose(_tab); });
        // Unlike the two events above, a composed recipe takes the player back to the first tab.
        addModelEvent(homelandPeers().alchemy.EVENT_COMPOSE_DANFANG, [this] { choose(1); });
    }

    void choose(int tab) {
        _tab = tab;
        for (int other = 1; other <= 4; ++other) {
            Widget& button = *_tabs[static_cast<size_t>(other - 1)];
            // The chosen tab takes no touches, so tapping it again does not rebuild the list.
            button.setTouchEnabled(other != tab);
            button.get("imgSele").setVisible(other == tab);
            button.get("imgUnsele").setVisible(other != tab);
        }
        std::vector<StoreRow> rows = model<XuanJingModel>().getStoreHouseData(tab);
        // Emptiness has to be read before the rows are moved into the list below.
        _pnlBgTips->setVisible(rows.empty());
        _lblTips->setString(std::string(kXuanjingStorehouseTabs[static_cast<size_t>(tab - 1)].empty));
        _btnGo->setVisible(tab != 1);
        _rows.set(std::move(rows));
    }

    void fillRow(TableViewCell& row, const StoreRow& entries) {
        for (size_t place = 0; place < 4; ++place) {
            Widget& slot = row.widget(fmt::format("pnlGoods{}", place + 1));
            // A row with two entries shows places 1 and 2 and hides 3 and 4; a hidden place is
            // left otherwise untouched.
            slot.setVisible(place < entries.size());
            if (place >= entries.size()) continue;
            const StoreEntry& entry = entries[place];
            Widget& holder = slot.get("pnlGoodsItem");
            // The same place can be filled again on a later refresh, so the old cell is removed
            // before a new one is added.
            holder.removeAllChildren();
            auto& cell = holder.add<ItemCell>();
            cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
            cell.show({entry.goodsId, entry.count});
            const HomelandGoods goods = XuanJingModel::getGoodsCfgById(entry.goodsId);
            // A recipe book whose clues are all held wears its own dot.
            const RedDot* store = redDots().getRedDotModelByUIName(sys_xuanjing.name, "pnlCangKu");
            // Called with false as well, which clears a dot left by the goods that stood here
            // before.
            showRedDian(holder, store && store->subMap.contains(entry.goodsId.value()));
            Text& name = slot.get<Text>("lblName");
            name.setString(goods.name);
            name.setTextColor(getColorByQuality(goods.quality));
        }
    }

    void goGain() {
        const StoreTab& tab = kXuanjingStorehouseTabs[static_cast<size_t>(_tab - 1)];
        // When the function is not open the popup stays, as neither the window nor the close is
        // reached.
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOf(tab.button, tab.window))) return;
        viewMgr().showUI(tab.window);
        close();
    }

    ListOf<StoreRow> _rows;
    int _tab = 1;

    std::array<Weak<Widget>, 4> _tabs;
    Weak<Widget> _pnlBgTips;
    Weak<Text> _lblTips;
    Weak<Widget> _btnGo;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_storehouse, PopXuanJingStorehouse, {.desc = "玄境仓库", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
