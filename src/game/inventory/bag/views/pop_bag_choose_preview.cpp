// What a box may give, by chance or by choice.
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/bag/bag_screens.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A read-only window: it wires no buttons of its own and sends nothing.
class PopBagChoosePreview : public View<BoxArgs> {
    void initWidget() override {
        const GoodsRow& box = config<GoodsRow>().at(args().goodsId);
        const bool byChance = box.subType == UseSubType::randomBox;
        text("lblTips").setString(byChance ? "可从以上物品中随机获得一种" : "可从以上物品中任选一种");
        // The list is created with its row template and filler before set hands it the goods to
        // draw.
        _contents.create(*this, {.parent = &widget("pnlContent"), .cell = &widget("pnlModel"), .interval = 0},
                         [](TableViewCell& cell, const GoodsAmount& goods, int) { fillRow(cell, goods); });
        // The two kinds of box keep their contents in different places: a random box has param1 as
        // the key for getDropGoods, while a choice box lists its goods directly in param2Goods.
        // The tip above depends on the same flag, so wording and contents cannot disagree.
        _contents.set(byChance ? getDropGoods(static_cast<int>(box.param1)) : box.param2Goods);
    }

    static void fillRow(TableViewCell& cell, const GoodsAmount& goods) {
        cell.get<ItemCell>("itemNode").show(goods);
        showGoodsName(cell.text("lblName"), goods.goodsId);
        cell.get<RichText>("lblDesc").setString(getGoodsDescription(goods.goodsId));
        cell.text("lblCount").setString(fillText("数量: $1", goods.amount));
    }

    ListOf<GoodsAmount> _contents;
};

}  // namespace

VIEW_CLASS(pop_bag_choose_preview, PopBagChoosePreview, {.desc = "宝箱预览", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
