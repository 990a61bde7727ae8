// The tries of the city defence: buy the goods that stand for them in the mall, or use those in the bag.
#include "engine/widgets/text.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_model.h"
#include "game/social/guild_xiqi/guild_xiqi_model.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows the price, the purchases left and the bag's stock of one kind of goods, and leaves both
// buying and using to other popups. Each button checks its own condition, the mall's limit or the
// stock, and then opens the popup that does the work. The result comes back as a number, bag or
// mall event, which redraws the three labels.
class PopXiQiGoodBuy : public View<> {
    void initWidget() override { child<ItemCell>("pnlGoodsItem").showGoods(XiQiModel::getGuardGoodId()); }

    void initEventFunc() override {
        onClick("btnBuy", [] {
            const GoodsId goods = XiQiModel::getGuardGoodId();
            // Asked again at the tap, so the answer does not depend on what the last redraw
            // showed; a refusal ends in a tip.
            if (!model<ShopModel>().isCanBuyShop(goods).canBuy) return viewMgr().showTip("今日已达可购买上限");
            // The callback closes this popup and the challenge popup as well, so the player is not
            // left on either.
            viewMgr().showUI(pop_good_buy, {.goodsId = goods, .fromUI = "pop_xiqi_good_buy", .callfunc = [] {
                                                viewMgr().closeUI("pop_xiqi_good_buy1");
                                                viewMgr().closeUI("pop_xiqi_challenge1");
                                            }});
        });
        onClick("btnUse", [] {
            const GoodsId goods = XiQiModel::getGuardGoodId();
            // With a count of 0 the tap ends in a tip naming the goods; from 1 upwards the use
            // popup opens.
            if (model<BagModel>().getGoodsCountById(goods) <= 0) {
                return viewMgr().showTip(fillText("没有$1可以使用", config<GoodsRow>().at(goods).name));
            }
            viewMgr().showUI(pop_bag_item_use, {.goodsId = goods, .uiType = UseType::Use});
        });
        refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<ShopModel>().EVENT_UPDATE_MALL);
    }

    void redraw() override {
        const GoodsId goods = XiQiModel::getGuardGoodId();
        // A single answer supplies both the price and the number left, so the two labels agree.
        const MallAnswer mall = model<ShopModel>().isCanBuyShop(goods);
        text("txtPrice").setString(numberText(mall.price));
        text("txtCanBuyNum").setString(fillText("还可以购买：$1次", mall.left));
        text("lblUseTip2").setString(numberText(model<BagModel>().getGoodsCountById(goods)));
    }
};

}  // namespace

VIEW_CLASS(pop_xiqi_good_buy, PopXiQiGoodBuy, {.desc = "购买行道令", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
