// The disciple to transmigrate, of quality above purple, or the disciple of its group it is to become.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/transmigration_texts.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The place in the lineup whose disciple is marked as aiding instead of fighting.
constexpr int kGodDiscipleAidGrid = 7;
// The highest quality still left out: a disciple of 4 is skipped and one of 5 is listed.
constexpr int kLowestQuality = 4;

struct GodDiscipleRow {
    GoodsId goodsId;
    ItemId itemId;  // Of the disciple whose cultivation the row shows.
};

// Null when the item is not in the bag or has no disciple data, so callers must check it.
const DiscipleData* dataOf(ItemId itemId) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    return item && item->discipleData.has() ? &*item->discipleData : nullptr;
}

// One list with two uses, told apart by the index argument: 1 picks the disciple before, anything
// else the one after. Both picks live in XuanJingModel, and the rows for the second depend on the
// first.
class SysGodDisciple : public View<GodDiscipleArgs> {
    void initWidget() override {
        const XuanJingModel& homeland = model<XuanJingModel>();
        text("txtTitle").setString(args().index == 1 ? "请选择转生前道友" : "请选择转生后道友");
        std::vector<GodDiscipleRow> rows;
        if (args().index == 1) {
            const auto& after = homeland.getGodTwiceIndex();
            for (const Item* item : XuanJingModel::getFairyDisciple()) {
                // A disciple without a stated quality counts as 1 and so is left out.
                if (item->discipleData->quality.orElse(1) <= kLowestQuality) continue;
                // The kind already chosen as the one after is not offered, since a disciple cannot
                // become its own kind.
                if (after && after->goodsId == *item->goodsId) continue;
                rows.push_back({*item->goodsId, *item->itemId});
            }
        } else if (const auto& before = homeland.getGodFirstIndex()) {
            for (const GoodsId goodsId : homeland.getCanChangeDisciple()) {
                // The goods id is the candidate's but the item id is that of the disciple before,
                // so each candidate is listed with the cultivation it would take over.
                if (goodsId != before->goodsId) rows.push_back({goodsId, before->itemId});
            }
        }
        // Must come before the rows are moved into the list below, after which the vector can't be
        // relied on.
        widget("pnlNull").setVisible(rows.empty());
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const GodDiscipleRow& one, int) { fill(row, one); });
        _rows.set(std::move(rows));
    }

    void fill(TableViewCell& row, const GodDiscipleRow& one) {
        Widget& icon = row.widget("pnlIcon");
        // A row can be filled again for another disciple, so the old icon is removed first.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = one.goodsId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.text("txtDsiName");
        name.setString(getGoodsName(one.goodsId));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(one.goodsId)));
        if (const DiscipleData* data = dataOf(one.itemId)) {
            row.text("txtDJNum1").setString(fillText("Lv.$1", data->level.orElse(1)));
            row.text("txtSoulName").setString(soulText(data->refineLv.orElse(0)));
            row.text("txtCuiLian").setString(quenchText(data->quenchLv.orElse(0)));
            row.text("txtChongZhu").setString(recastText(data->recastLv.orElse(0)));
            row.text("txtDanYao").setString(pillText(data->drugs.has() && !data->drugs->empty()));
        }
        // In the list of disciples after, itemId belongs to the one before. Its fighting and fate
        // marks would be wrong on a candidate, so they show only for the player's own disciples.
        const bool own = args().index == 1;
        const bool battle = own && DiscipleModel::getDiscipleIsBattle(one.itemId);
        row.widget("imgState1").setVisible(battle);
        if (battle) {
            const auto place = model<LineupModel>().getDiscipleIndexFormItemId(one.itemId);
            // Place 7 reads as aid. Any other place, or none found, reads as fighting.
            row.text("txtState").setString(place && place->place.value() == kGodDiscipleAidGrid ? "援助" : "出战");
        }
        row.widget("imgState2").setVisible(own && static_cast<bool>(DiscipleModel::getDiscipleIsFate(one.itemId)));
        // The row is captured by value, as the button is pressed long after this reference has
        // ended.
        row.widget("btnAdd").setClickFunc(guard([this, one] { choose(one); }));
    }

    // A pick of the one after goes to the model at once. A pick of the one before waits in
    // _chosenBefore until destroy stores it.
    void choose(const GodDiscipleRow& one) {
        XuanJingModel& homeland = model<XuanJingModel>();
        if (args().index == 1) {
            _chosenBefore = XuanJingModel::ChangePick{.goodsId = one.goodsId, .itemId = one.itemId};
        } else {
            homeland.setGodTwiceIndex(XuanJingModel::ChangePick{.goodsId = one.goodsId, .itemId = one.itemId});
        }
        close();
    }

    void destroy() override {
        if (args().index != 1) return;
        // A new disciple before asks for a new one after.
        XuanJingModel& homeland = model<XuanJingModel>();
        // Runs on every closing of the first list, even with nothing picked: the one after is then
        // cleared while the one before keeps its former value.
        homeland.setGodTwiceIndex(std::nullopt);
        if (_chosenBefore) homeland.setGodFirstIndex(_chosenBefore);
    }

    // Empty until a disciple before is picked, which is how destroy tells a choice from a plain
    // closing.
    std::optional<XuanJingModel::ChangePick> _chosenBefore;
    ListOf<GodDiscipleRow> _rows;
};

}  // namespace

VIEW_CLASS(sys_god_disciple, SysGodDisciple, {.desc = "选择转生道友", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
