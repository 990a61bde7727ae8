// The pages of the recycling screen that take one item: the rebirth of a rune, the refining of an exclusive piece.
#include <algorithm>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/roster/runes/runes_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets the player put one item from the bag on a pedestal and send it to be recycled, through one
// base class and a page each for runes and exclusive pieces. Adding opens a chooser with the
// page's candidates; the selection returns as a model event, is kept as an id and is looked up in
// the bag at every redraw and press. The main button takes a lock and hands the item to the page's
// send(), which leads a rune to a preview window and a piece to the recycling request itself.
// UPDATE_UI then empties the pedestal and redraws the amount.
const GoodsRow& goodsOfRecycleSingle(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

// One pedestal, a details panel with the main button, and the amount of what the page gives.
class SinglePage : public View<RecyclePageArgs> {
protected:
    void initWidget() override {
        widget("imgPlus").runAction(
            act::repeatForever(act::sequence(act::delay(1), act::fadeOut(1.5), act::fadeIn(1.5))));
        drawResource();
        drawPedestal();
    }

    void initEventFunc() override {
        onClick("btnAdd", [this] { add(); });
        onClick("btnRemove", [this] {
            _chosen = {};
            drawPedestal();
        });
        onClick("btnSure", [this] { press(); });
        onClick("btnHelp", [this] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId(helpId())}); });
        // The chooser may return a list, but the pedestal holds one item: [7, 9] puts 7 on it, and
        // an empty list clears it.
        addModelEvent(model<RecycleModel>().UPDATE_SELECT, [this](const RecycleSelection& chosen) {
            _chosen = chosen.data.empty() ? ItemId{} : chosen.data.front();
            drawPedestal();
        });
        // Recycling can change or remove the item and alter the amount, so the choice is dropped
        // before both are redrawn.
        addModelEvent(model<RecycleNews>().UPDATE_UI, [this] {
            _chosen = {};
            drawPedestal();
            drawResource();
        });
    }

    void active(bool show) override {
        ViewBase::active(show);
        // The amount is otherwise drawn only when the page is built and on UPDATE_UI, so a change
        // made while the page was hidden shows up here.
        if (show) drawResource();
    }

    virtual Items candidates() const = 0;
    virtual ChooseCellType kind() const = 0;
    virtual const char* chooseTitle() const = 0;
    virtual const char* nothingToChoose() const = 0;
    virtual int helpId() const = 0;
    virtual void send(const Item& item) = 0;
    virtual void drawChosen(const Item& item) = 0;
    virtual void drawResource() = 0;

    // Null once the bag no longer holds it.
    const Item* chosen() const { return _chosen ? model<BagModel>().getGoodsInfoByItemId(_chosen) : nullptr; }

    void add() {
        _current = kind();
        const Items offered = candidates();
        // With no candidates the chooser stays closed and the page's own tip appears in its place.
        if (offered.empty()) return viewMgr().showTip(nothingToChoose());
        std::vector<ItemId> ids;
        for (const Item* item : offered) ids.push_back(item->itemId);
        viewMgr().showUI(sys_recycle_choose, {.titleStr = chooseTitle(), .dataList = ids, .cellType = kind()});
    }

    void press() {
        const Item* item = chosen();
        // Looked up afresh, so an item that has left the bag since the last redraw gives the tip
        // and takes no lock.
        if (!item) return viewMgr().showTip("没有添加物品");
        // A second press while the lock is held ends here, before send() can make another request.
        if (!_sendLock.take()) return;
        send(*item);
    }

    void openPreview(const RecyclePreview& preview) {
        viewMgr().showUI(pop_recycle_tip_rewards,
                         {.goodsList = preview.goodsList, .requestData = preview.requestData, .type = _current});
    }

    void drawPedestal() {
        const Item* item = chosen();
        // The item may have left the bag since it was chosen; its id is dropped so that the state
        // agrees with the empty pedestal drawn below.
        if (!item) _chosen = {};
        widget("btnAdd").setVisible(!item);
        widget("btnRemove").setVisible(item);
        widget("pnlChosen").setVisible(item);
        widget("pnlDetails").setVisible(item);
        widget("txtHint").setVisible(!item);
        if (item) drawChosen(*item);
    }

    // An id and not a pointer, because the bag's record can go away between redraws. An empty id
    // means an empty pedestal.
    ItemId _chosen;
    // Empty until add() runs; openPreview() passes it on as the type of the preview.
    std::optional<ChooseCellType> _current;
    // Taken in press(); a send() that ends without a request has to release it.
    PressLock _sendLock{*this, "sendLock", 0.5};
};

class UnitRecycleEnergy : public SinglePage {
    void initWidget() override {
        text("txtTitle").setString("符纹重生");
        text("txtHint").setString("放入经验大于初始的符纹，重生后返还全部符纹经验");
        child<Button>("btnSure").setTitleText("重  生");
        widget("pnlSide").setVisible(false);
        // Comes last because the base draws the amount and the pedestal through this class's
        // overrides, on a page whose fixed texts are already set.
        SinglePage::initWidget();
    }

    Items candidates() const override {
        Items runes = model<BagModel>().getBagDataByBagType(BagType::RUNES);
        // Worn runes are left out, and so are those with no experience to return: 300 with an
        // initial 100 leaves 200 and stays, while 100 with an initial 100 is dropped.
        std::erase_if(runes, [](const Item* rune) {
            return RunesModel::getDiscipleRunesDress(rune->itemId) || RunesModel::gainedExp(*rune) <= 0;
        });
        // Sorted ascending, so the poorest come first: quality 4 at level 10 gives 411, quality 5
        // at level 1 gives 502. A missing row counts as quality 0.
        const auto key = [](const Item* rune) {
            const GoodsRow* row = RunesModel::getRunesCfgById(rune->goodsId);
            return 1 + 100 * (row ? row->quality : 0) + rune->runeData.level;
        };
        std::stable_sort(runes.begin(), runes.end(), [&](const Item* a, const Item* b) { return key(a) < key(b); });
        return runes;
    }
    ChooseCellType kind() const override { return ChooseCellType::RunesRebirth; }
    const char* chooseTitle() const override { return "选择符纹"; }
    const char* nothingToChoose() const override { return "没有可重生的符纹"; }
    int helpId() const override { return 1035; }

    static GoodsAmount costOf(const Item& rune) {
        const GoodsAmounts& costs = goodsOfRecycleSingle(rune).costRecs;
        // Only the first cost of the row is used. A row without costs gives 0 yuanbao, so
        // drawChosen() still has an icon and a number to show.
        return costs.empty() ? GoodsAmount{ResType::YUANBAO, 0} : costs.front();
    }

    void send(const Item& rune) override {
        // A rebirth that costs nothing asks nobody about yuanbao.
        const Amount cost = costOf(rune).amount;
        // When the charge tip shows, nothing has been sent, so the lock is released and the button
        // works again at once.
        if (cost > 0 && ctrl<RechargeCtrl>().isShowChargeTip(cost, "unit_recycle_energy")) return _sendLock.release();
        // The flag and the callback make this a request for a preview: its goods and requestData
        // go to the rewards window. The refining page sets neither.
        ctrl<RecycleCtrl>().rebirth({.order = {.flag = true, .type = RecycleConst::rune, .itemId = rune.itemId}},
                                    guard([this](const RecyclePreview& preview) { openPreview(preview); }));
    }

    void drawChosen(const Item& rune) override {
        // The layout holds both an item view and a rune view, so each page hides the other's. The
        // rune cell shows the name itself, hence the hidden txtName.
        widget("itemView").setVisible(false);
        RuneCell& cell = child<RuneCell>("runeView");
        cell.setVisible(true);
        cell.updateData({.goodsId = rune.goodsId});
        cell.setVisibleName(true);
        text("txtName").setVisible(false);
        const GoodsAmount cost = costOf(rune);
        widget("pnlCost").setVisible(true);
        image("imgCost").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        text("txtCost").setString(numberText(cost.amount));
    }

    void drawResource() override {
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::RUNE_EXP));
        text("txtResName").setString("符纹经验:");
        text("txtResNum").setString(numberText(model<RoleModel>().getResNum(ResType::RUNE_EXP)));
    }
};

class UnitRecycleExclusiveUpgrade : public SinglePage {
    void initWidget() override {
        text("txtTitle").setString("专属炼化");
        text("txtHint").setString("放入专属装备，炼化后获得星河紫砂");
        child<Button>("btnSure").setTitleText("炼  化");
        // Hidden once for good, since neither this class nor the base shows it again; the rune
        // page turns it on in its drawChosen().
        widget("pnlCost").setVisible(false);
        onClick("btnExchange", [] { viewMgr().showUI("sys_ziwei_shop"); });
        onClick("btnChipRefine", [] {
            // Checked before the sale window opens, so a player without chips gets a tip and not
            // an empty list.
            if (model<BagModel>().getBagDataByBagType(BagType::EXCLUSIVE_EQUIP_CHIP).empty())
                return viewMgr().showTip("上仙，您当前没有可炼化的碎片");
            viewMgr().showUI(sys_recycle_sale, {.index = 3, .titleStr = "选择碎片", .tipsStr = ""});
        });
        SinglePage::initWidget();
        if (args().firstShow) playAnimation("show");
    }

    Items candidates() const override {
        Items pieces = model<BagModel>().getEquipsByType(EquipSelection::EXT_SEL_EQUIP);
        // A piece whose goods row has an empty resolve list cannot be offered for refining.
        std::erase_if(pieces, [](const Item* piece) { return goodsOfRecycleSingle(*piece).resolve.empty(); });
        // Highest quality first, then the larger count, then the smaller goodsId: of two pieces of
        // quality 5, a count of 3 precedes a count of 1. Full ties keep the bag's order.
        std::stable_sort(pieces.begin(), pieces.end(), [](const Item* a, const Item* b) {
            const int qa = goodsOfRecycleSingle(*a).quality;
            const int qb = goodsOfRecycleSingle(*b).quality;
            if (qa != qb) return qa > qb;
            if (a->count != b->count) return a->count > b->count;
            return a->goodsId < b->goodsId;
        });
        return pieces;
    }
    ChooseCellType kind() const override { return ChooseCellType::ExclusiveUpgrade; }
    const char* chooseTitle() const override { return "选择专属装备"; }
    const char* nothingToChoose() const override { return "没有可炼化的装备"; }
    int helpId() const override { return 1034; }

    // Refining asks the server for no preview: it is done at once, after a second word for a valuable piece.
    void send(const Item& piece) override {
        // Copied out because the callback may run only after the confirmation window is answered,
        // when the reference to the bag's record may no longer hold.
        const ItemId itemId = piece.itemId;
        const Callback<> melt = guard([itemId] {
            ctrl<RecycleCtrl>().rebirth({.order = {.type = RecycleConst::exclusive, .itemId = itemId}});
            viewMgr().closePopView();
        });
        // From this quality upwards the request waits for the player's consent; below it, melt
        // runs at once.
        if (goodsOfRecycleSingle(piece).quality >= RecycleConst::kSecondConfirmQuality) {
            viewMgr().showUI(pop_recycle_second_confirm, {.sureCbk = melt});
        } else {
            melt();
        }
    }

    void drawChosen(const Item& piece) override {
        widget("runeView").setVisible(false);
        widget("itemView").setVisible(true);
        image("itemView").loadTexture(iconMgr::getGoodsIconPath(piece.goodsId, true));
        Text& name = text("txtName");
        name.setVisible(true);
        name.setString(goodsOfRecycleSingle(piece).name);
        name.setTextColor(getColorByQuality(goodsOfRecycleSingle(piece).quality));
    }

    void drawResource() override {
        const GoodsId sand = ResType::XINGHE_ZISHA;
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(sand));
        text("txtResName").setString(getGoodsName(sand) + ":");
        text("txtResNum").setString(numberText(model<BagModel>().getGoodsCountById(sand)));
    }
};

}  // namespace

// Both views load the same layout file, which is why each initWidget() sets the title, hint and
// button text itself.
VIEW_CLASS(unit_recycle_energy, UnitRecycleEnergy, {.desc = "符纹回收", .file = "recycle/unit_recycle_single"})
VIEW_CLASS(unit_recycle_exclusive_upgrade, UnitRecycleExclusiveUpgrade,
           {.desc = "专属炼化", .file = "recycle/unit_recycle_single"})

}  // namespace cloudstep
