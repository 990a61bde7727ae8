// A list of the expedition treasure's goods, four to a row: what the board may give, or what it gave today, the goods
// gained since the board opened badged once.
#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/list_view.h"
#include "game/base/goods/bag_const.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/rune_cell.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Has to match the line template, whose places are looked up as imgGoods1 to imgGoods4.
constexpr int kExpeditionTreasureBoxpreviewPerRow = 4;
constexpr size_t kExpeditionTreasureBoxpreviewShownRows = 3;
constexpr float kExpeditionTreasureBoxpreviewRowHeight = 162;

// Goods of the resource type get an x before the number, others the bare number. A count of 0 or
// less gives an empty text, so nothing is written on the cell.
std::string treasureCountText(const TreasureGoods& goods) {
    if (goods.count <= 0) return {};
    const GoodsRow* row = getGoodsCfgById(goods.goodsId);
    const bool resource = row && row->goodsType == GoodsType::RES;
    return resource ? "x" + numberText(goods.count) : numberText(goods.count);
}

class PopExpeditionTreasureBoxpreview : public View<TreasurePreviewArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().titleStr);
        text("txtTips").setString(args().tipsStr);
        text("txtTips").setVisible(!args().tipsStr.empty());
        ListView& list = child<ListView>("listGoods");
        const std::vector<TreasureGoods>& goods = args().goodsList;
        // A short list needs no room for the rows it lacks; a long one scrolls in three.
        const auto rows = static_cast<float>(std::clamp<size_t>(
            (goods.size() + kExpeditionTreasureBoxpreviewPerRow - 1) / kExpeditionTreasureBoxpreviewPerRow, 1,
            kExpeditionTreasureBoxpreviewShownRows));
        // The row count is rounded up: 9 goods give (9 + 3) / 4 = 3 rows, 486 high. An empty list
        // still keeps one row's height, 162, and 20 goods fill five rows but show three at a time.
        list.setContentSize({list.getContentSize().width, rows * kExpeditionTreasureBoxpreviewRowHeight});
        // Each pass clones one line and fills it with the next four goods. With 9 goods the third
        // line starts at index 8, fills its first place and hides the other three.
        for (size_t first = 0; first < goods.size(); first += kExpeditionTreasureBoxpreviewPerRow) {
            Widget& line = widget("pnlTiao").cloneInto(list);
            line.setVisible(true);
            for (int slot = 1; slot <= kExpeditionTreasureBoxpreviewPerRow; ++slot) {
                // Places count from 1 and goods from 0, so place 3 of the second line is index 4 +
                // 2 = 6.
                const size_t at = first + static_cast<size_t>(slot - 1);
                Widget& place = widget(line, fmt::format("imgGoods{}", slot));
                place.setVisible(at < goods.size());
                if (at < goods.size()) fillSlot(place, goods[at]);
            }
        }
    }

    void initEventFunc() override {
        onClick("btnGet", [this] { close(); });
    }

    // Each place holds both a rune cell and an item cell, and exactly one is shown. Goods without
    // a config row count as ordinary items and take quality 1 for the name's colour.
    void fillSlot(Widget& place, const TreasureGoods& goods) {
        const GoodsRow* row = getGoodsCfgById(goods.goodsId);
        const bool rune = row && row->goodsType == GoodsType::RUNES;
        auto& item = child<ItemCell>(place, "cellItem");
        auto& runeCell = child<RuneCell>(place, "cellRune");
        item.setVisible(!rune);
        runeCell.setVisible(rune);
        if (rune) {
            runeCell.updateData({.goodsId = goods.goodsId, .isFullBg = true});
        } else {
            // The cell gets amount 0 and then its number as a text of its own, since the x prefix
            // depends on the type of goods.
            item.updateData({.goodsId = goods.goodsId, .amount = 0});
            item.setNumberString(treasureCountText(goods), 22);
        }
        Text& name = text(place, "txtName");
        name.setString(getGoodsName(goods.goodsId));
        name.setTextColor(QualityNoOutlineColor(row ? row->quality : 1));
        // The mark is set both ways from the goods' own flag, which the caller has worked out.
        widget(place, "imgNew").setVisible(goods.isNew);
    }
};

}  // namespace

VIEW_CLASS(pop_expedition_treasure_boxpreview, PopExpeditionTreasureBoxpreview,
           {.desc = "珍宝阁宝藏", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
