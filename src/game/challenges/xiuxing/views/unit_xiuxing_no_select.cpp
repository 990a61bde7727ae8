// What a chapter yields, shown until a disciple is picked: its name, the disciples and goods it gives, its tale.
#include "game/challenges/xiuxing/xiuxing_model.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills a chapter's preview straight from the static functions of XiuXingModel, with no events or
// state of its own. The name is set once when the widgets are ready, while the two goods rows and
// the tale are built anew on each entry.
constexpr float kCellStep = 110;
constexpr float kFirstCell = 55;

// Lays the cells from left to right at a fixed step, centred in height: three goods land at x 55,
// 165 and 275. The holder is emptied first, so entering again does not stack cells, and an empty
// list leaves it blank.
void showGoodsRow(Widget& holder, const std::vector<GoodsId>& goods) {
    holder.removeAllChildren();
    const float middle = holder.getContentSize().height / 2;
    float x = kFirstCell;
    for (const GoodsId goodsId : goods) {
        auto& cell = holder.add<ItemCell>();
        cell.showGoods(goodsId);
        cell.setCountVisible(false);
        cell.setPosition({x, middle});
        x += kCellStep;
    }
}

class UnitXiuXingNoSelect : public View<XiuXingInfoArgs> {
    void initWidget() override { text("txtDes").setString(XiuXingModel::getChapterName(args().chapterId)); }

    void onEnter() override {
        const int chapterId = args().chapterId;
        showGoodsRow(widget("pnlGood1"), XiuXingModel::getSouldisciple(chapterId));
        showGoodsRow(widget("pnlGood2"), XiuXingModel::getSoulgoods(chapterId));
        Widget& holder = widget("pnlDes");
        holder.removeAllChildren();
        auto& tale = holder.add<HTMLLabel>(RichTextParams{.text = XiuXingModel::getChapterDes(chapterId),
                                                          .textWidth = holder.getContentSize().width,
                                                          .fontSize = 24,
                                                          .color = colorToRGB("#4f616c"),
                                                          .space = 15});
        // Anchored at its top left corner and placed at the holder's top, so a longer tale grows
        // downwards.
        tale.setAnchorPoint({0, 1});
        tale.setPosition({0, holder.getContentSize().height});
    }
};

}  // namespace

VIEW_CLASS(unit_xiuxing_no_select, UnitXiuXingNoSelect, {.desc = "修行章节产出"})

}  // namespace cloudstep
