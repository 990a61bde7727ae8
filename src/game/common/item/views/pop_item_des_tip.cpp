// What a piece of goods is and does, opened by a tap on its cell.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills the popup once from its arguments; the count comes from the bag, not from the amount
// passed in.
class PopItemDesTip : public View<ItemCellData> {
    void initWidget() override {
        const BagModel& bag = model<BagModel>();
        const GoodsId goodsId = args().goodsId;
        text("lblNumber").setString(bag.getGoodsCountById(goodsId));
        // VIP_EXP shows neither a count nor its caption.
        for (const char* name : {"lblNumber", "lblNumberTilte"}) widget(name).setVisible(goodsId != ResType::VIP_EXP);
        text("lblName").setString(getGoodsName(goodsId));
        text("lblName").setTextColor(getColorByQuality(bag.getGoodsQuality(goodsId)));
        child<RichText>("txtDesc").setString(getGoodsDescription(goodsId));
        // The cell would otherwise carry the amount passed in, while the player's own count is
        // already in lblNumber. This changes the popup's arguments, so code after it can no longer
        // read the passed amount.
        args().amount = 1;
        child<ItemCell>("pnlGoods").updateData(args());
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_item_des_tip, PopItemDesTip,
           {.desc = "物品描述", .file = "common/pop_item_des_tip", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
