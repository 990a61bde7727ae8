// The exploration token: used from the bag for an attempt, or bought for yuanbao within the day's purchases.
#include "game/base/shop/shop_const.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/inventory/shop/token_buy_popup.h"

namespace cloudstep {

class PopTanSuoBuy : public TokenBuyPopup {
public:
    PopTanSuoBuy()
        : TokenBuyPopup(
              {.token = GoodsId{101016}, .mallId = ShopTyped::TANSUOFU, .noneLeft = "没有可以使用的探索令了"}) {}
};

VIEW_CLASS(pop_tansuo_buy, PopTanSuoBuy, {.desc = "探索令", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
