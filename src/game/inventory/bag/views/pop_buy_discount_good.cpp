// Offers one goods at a discount.
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/bag/bag_screens.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopBuyDiscountGood : public View<DiscountGoodArgs> {
    void initWidget() override {
        // Percent is turned into tenths, so 85 becomes 8.5; dividing by 10.0 and not 10 keeps the
        // fraction.
        text("txtDiscount").setString(fillText("$1 折", args().percent / 10.0));
        text("txtOriginal").setString(args().original);
        text("txtRuling").setString(args().discount);
        showGoodsName(text("txtName"), args().goodsId);
        child<ItemCell>("pnlGood").show({args().goodsId, args().amount});
    }

    void initEventFunc() override {
        onClick("btnClose2", [this] { close(); });
        onClick("btnSure", [this] {
            // For sellers other than the tower the tap ends here, with the window still open.
            if (args().typed != DiscountSeller::tower) return;
            // The signal carries no goods or price, so whoever listens must know which offer is
            // meant.
            service<DiscountOffers>().buyDiscountGoods.fire();
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_buy_discount_good, PopBuyDiscountGood, {.desc = "折扣商品", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
