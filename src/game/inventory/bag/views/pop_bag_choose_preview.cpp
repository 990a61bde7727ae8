// What a box may give, by chance or by choice.
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/bag/bag_screens.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/table_view_more.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopBagChoosePreview : public View<BoxArgs> {
    void initWidget() override {
        const GoodsRow& box = config<GoodsRow>().at(args().goodsId);
        const bool byChance = box.subType == UseSubType::randomBox;
        text("lblTips").setString(byChance ? "可从以上物品中随机获得一种" : "可从以上物品中任选一种");
        _contents = byChance ? getDropGoods(static_cast<int>(box.param1)) : box.param2Goods;

        const auto fill = [this](TableViewCell& cell, int index) { fillRow(cell, _contents[index]); };
        TableViewMore::create(widget("pnlContent"), widget("pnlModel"), guard(fill), 0).setMax(_contents.size());
    }

    static void fillRow(TableViewCell& cell, const GoodsAmount& goods) {
        cell.get<ItemCell>("itemNode").show(goods);
        showGoodsName(cell.text("lblName"), goods.goodsId);
        cell.get<RichText>("lblDesc").setString(getGoodsDescription(goods.goodsId));
        cell.text("lblCount").setString(fillText("数量: $1", goods.amount));
    }

    GoodsAmounts _contents;
};

}  // namespace

VIEW_CLASS(pop_bag_choose_preview, PopBagChoosePreview, {.desc = "宝箱预览", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
