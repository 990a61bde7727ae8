// Sells whole stacks of souls or chips for the resource they are worth, ticked one by one or by quality.
#include <algorithm>

#include "engine/widgets/check_box.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the stacks of one kind of goods, keeps which of them are ticked, and hands the ticked ones
// to a confirm window that sends the sale. The index argument picks both the texts and the stock,
// through saleKindOf() and stacks(). Ticks come from the row boxes or from the quality picker,
// whose answer arrives as the UPDATE_SORT event. Both change _selection, and the totals, the boxes
// and the sale are worked out from it. List and selection hold item ids, so the records are looked
// up in the bag again when they are needed.
constexpr int kSaleTickSound = 6001;

struct SaleKind {
    int saleType;
    const char* pieceName;
    const char* gainedName;
    GoodsId gained;
    const char* nothingTicked;
    // Limits the quality picker alone; a stack of another quality can still be ticked by hand in
    // its row.
    std::vector<int> offeredQualities;
};

// Takes an index that counts from 1: 1, 2 and 3 give entries 0, 1 and 2, and 0 is raised to 1 and
// gives the souls. The table is built at the first call and then stays, so the returned reference
// remains valid.
const SaleKind& saleKindOf(int index) {
    static const std::array<SaleKind, 3> kinds{
        {{RecycleConst::souls, "道友魂魄", "神魂", ResType::XIAHUN, "请先选择道友魂魄后再进行出售", {3, 4}},
         {RecycleConst::equipChips, "装备碎片", "精金", ResType::JINGJIN, "请先选择装备碎片后再进行出售", {3, 4}},
         {RecycleConst::exclusiveChips,
          "专属装备碎片",
          "星河紫砂",
          ResType::XINGHE_ZISHA,
          "请先选择专属装备碎片后再进行出售",
          {4}}}};
    return kinds.at(static_cast<size_t>(std::clamp(index, 1, 3) - 1));
}

const GoodsRow& goodsOfRecycleSale(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

// What one piece sells for; a goods that cannot be sold is worth nothing.
Amount perPiece(const Item& item) {
    // Just the first entry of sellReward counts, both here and in the totals built on it.
    const GoodsAmounts& reward = goodsOfRecycleSale(item).sellReward;
    return reward.empty() ? 0 : reward.front().amount;
}

class SysRecycleSale : public View<RecycleSaleArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().titleStr);
        widget("txtTips").setVisible(!args().tipsStr.empty());
        text("txtTips").setString(args().tipsStr);
        image("imgGained").loadTexture(iconMgr::getGoodsSmallIconPath(kind().gained));
        widget("btnQuality")
            .setVisible(model<OpenModel>().functionIsOpen(
                model<FunctionOpenModel>().getBtnFunctionId("btnSortCell", "sys_recycle_choose")));
        // The list has to be created before reload() can fill it.
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                     [this](TableViewCell& row, const ItemId& itemId, int) { fillRow(row, itemId); });
        reload();
    }

    void initEventFunc() override {
        onClick("btnQuality", [this] { openQualities(); });
        onClick("btnSell", [this] { sell(); });
        addModelEvent(model<RecycleModel>().UPDATE_SORT,
                      [this](const std::vector<int>& qualities) { tickQualities(qualities); });
        // Each such event reads the stock afresh and drops the ticks.
        addModelEvent(model<RecycleNews>().UPDATE_UI, [this] { reload(); });
    }

    const SaleKind& kind() const { return saleKindOf(args().index); }

    Items stacks() const {
        BagModel& bag = model<BagModel>();
        if (args().index == 2) return bag.getEquipsByType(EquipSelection::SEL_CHIP);
        if (args().index == 3) {
            Items chips = bag.getBagDataByBagType(BagType::EXCLUSIVE_EQUIP_CHIP);
            // Low quality first, then the smaller stack, then the lower goods id: quality 3 with
            // 50 pieces precedes quality 4 with 2, which precedes quality 4 with 10.
            std::stable_sort(chips.begin(), chips.end(), [](const Item* a, const Item* b) {
                const int qa = goodsOfRecycleSale(*a).quality;
                const int qb = goodsOfRecycleSale(*b).quality;
                if (qa != qb) return qa < qb;
                if (a->count != b->count) return a->count < b->count;
                return a->goodsId < b->goodsId;
            });
            return chips;
        }
        Items souls = model<DiscipleModel>().getSoulSortList();
        // High quality first, the reverse of the chips above. The sort is stable, so souls of
        // equal quality keep the order that getSoulSortList() gave them.
        std::stable_sort(souls.begin(), souls.end(), [&bag](const Item* a, const Item* b) {
            return bag.getGoodsQuality(a->goodsId) > bag.getGoodsQuality(b->goodsId);
        });
        return souls;
    }

    void reload() {
        std::vector<ItemId> ids;
        for (const Item* item : stacks()) ids.push_back(item->itemId);
        // Cleared before the list is set, so that rows filled from the new ids find no old ticks.
        _selection.clear();
        _list.set(ids);
        drawTotals();
    }

    // The ticked stacks that the bag still holds.
    Items ticked() {
        // Prunes _selection itself, not just the result, which is why this method and totals() are
        // not const. After it, the lookups below find a record for each remaining id.
        std::erase_if(_selection, [](ItemId itemId) { return !model<BagModel>().getGoodsInfoByItemId(itemId); });
        Items items;
        for (const ItemId itemId : _selection) items.push_back(model<BagModel>().getGoodsInfoByItemId(itemId));
        return items;
    }

    // Adds up whole stacks: 30 pieces worth 2 each and 12 worth 5 each give 42 pieces and 60 + 60
    // = 120 gained. A stack without a sellReward adds to the pieces and nothing to the gain.
    std::pair<Amount, Amount> totals() {
        Amount pieces = 0;
        Amount gained = 0;
        for (const Item* item : ticked()) {
            pieces += item->count;
            gained += item->count * perPiece(*item);
        }
        return {pieces, gained};
    }

    void drawTotals() {
        const auto [pieces, gained] = totals();
        text("txtPieces").setString(numberText(pieces));
        text("txtGained").setString(numberText(gained));
    }

    void fillRow(TableViewCell& row, ItemId itemId) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        // A stack may have left the bag since the ids were listed; its row is hidden instead of
        // being filled from a null record.
        row.rowView().setVisible(item);
        if (!item) return;
        const GoodsRow& goods = goodsOfRecycleSale(*item);
        showGoodsName(row.text("txtName"), item->goodsId);
        // Pieces held against compdNeed: 12 held with a need of 30 reads "12/30".
        row.text("txtCount").setString(fillText("$1/$2", item->count, goods.compdNeed));
        if (goods.sellReward.empty()) {
            log4ui.debug("sellReward没有值");
            row.text("txtWorth").setString("");
        } else {
            row.text("txtWorth").setString(numberText(perPiece(*item) * item->count));
        }
        // A compound of 0 means there is nothing to look up. The description shows just for index
        // 3, and just when the goods it points to exists.
        const GoodsRow* makes = goods.compound ? config<GoodsRow>().find(goods.compound) : nullptr;
        row.widget("txtDesc").setVisible(args().index == 3 && makes);
        if (args().index == 3 && makes) row.text("txtDesc").setString(makes->bagDesc);
        row.get<ItemCell>("itemView").show({item->goodsId, item->count});
        row.image("imgWorth").loadTexture(iconMgr::getGoodsSmallIconPath(kind().gained));
        auto& box = row.get<CheckBox>("chkSelect");
        // The box is drawn from _selection, so a refresh of the list is enough to show ticks that
        // were set elsewhere.
        box.setSelected(std::find(_selection.begin(), _selection.end(), itemId) != _selection.end());
        // The handler carries the item id of this filling, so it must be set anew each time the
        // row is given another stack.
        box.onEvent(guard([this, itemId](bool on) { tick(itemId, on); }));
    }

    void tick(ItemId itemId, bool on) {
        // Removing first keeps an id from standing in the selection twice, which would count its
        // stack twice in totals().
        std::erase(_selection, itemId);
        if (on) {
            audio().playSound(kSaleTickSound);
            _selection.push_back(itemId);
        }
        drawTotals();
    }

    // Offers a quality once, and only if the list holds it and the kind allows it: souls of
    // qualities 5, 4, 4 and 3 offer 4 and 3.
    void openQualities() {
        std::vector<int> offered;
        for (const ItemId itemId : _list.items()) {
            const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
            if (!item) continue;
            const int quality = goodsOfRecycleSale(*item).quality;
            const auto& allowed = kind().offeredQualities;
            if (std::find(allowed.begin(), allowed.end(), quality) == allowed.end()) continue;
            if (std::find(offered.begin(), offered.end(), quality) == offered.end()) offered.push_back(quality);
        }
        if (offered.empty()) return viewMgr().showTip("无品质可以选择");
        viewMgr().showUI(pop_recycle_quality_sort, {.qualities = offered});
    }

    // Replaces the ticks, including those set by hand; an empty list of qualities unticks
    // everything. Each quality is expected once, since a repeated one would add its stacks a
    // second time.
    void tickQualities(const std::vector<int>& qualities) {
        _selection.clear();
        for (const int quality : qualities) {
            for (const ItemId itemId : _list.items()) {
                const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
                if (item && goodsOfRecycleSale(*item).quality == quality) _selection.push_back(itemId);
            }
        }
        drawTotals();
        // drawTotals() touches the two sums alone, so the rows need a refresh to show their new
        // boxes.
        _list.refresh();
    }

    void sell() {
        const Items chosen = ticked();
        if (chosen.empty()) return viewMgr().showTip(kind().nothingTicked);
        M_Recycle::Sale sale{.type = kind().saleType};
        // The sale names goods and counts, not item ids, and takes the full count of each ticked
        // stack.
        for (const Item* item : chosen) sale.goodsList.push_back({.goodsId = item->goodsId, .count = item->count});
        // Nothing changes the bag or the selection since ticked() ran above, so these sums
        // describe the same stacks as goodsList.
        const auto [pieces, gained] = totals();
        viewMgr().showUI(pop_recycle_tip_sale, {.contentStr = fillText("您已选择了$1$2\n\n总计可获得$3$4", pieces,
                                                                       kind().pieceName, gained, kind().gainedName),
                                                .sendData = sale});
    }

    // Item ids in the order they were ticked, without duplicates. May hold ids that have left the
    // bag until ticked() prunes them.
    std::vector<ItemId> _selection;
    ListOf<ItemId> _list;
};

// The last word before a sale.
class PopRecycleTipSale : public View<TipSaleArgs> {
    void initWidget() override { text("txtContent").setString(args().contentStr); }
    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        // The request that sell() built arrives complete in sendData, so what is sent is what the
        // text was written for; nothing is counted again here.
        onClick("btnSure", [this] {
            close();
            ctrl<RecycleCtrl>().selling(args().sendData);
        });
    }
};

}  // namespace

VIEW_CLASS(sys_recycle_sale, SysRecycleSale, {.desc = "出售", .wtype = VC::SYSTEM})
VIEW_CLASS(pop_recycle_tip_sale, PopRecycleTipSale, {.desc = "出售确认", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
