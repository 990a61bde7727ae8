// The exploration token: used from the bag for an attempt, or bought for yuanbao within the day's purchases.
#include "game/base/number_const.h"
#include "game/base/shop/shop_const.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/inventory/shop/token_buy_popup.h"
#include "game/stores/number/number_model.h"

namespace cloudstep {

class PopTanSuoBuy : public TokenBuyPopup {
public:
    PopTanSuoBuy()
        : TokenBuyPopup(
              {.token = GoodsId{101016}, .mallId = ShopTyped::TANSUOFU, .noneLeft = "没有可以使用的探索令了"}) {}

private:
    // The board's add button opens it with attempts still left, a throw only when none are.
    void initWidget() override {
        TokenBuyPopup::initWidget();
        const bool noneLeft = model<NumberModel>().getCurCountByType(NumberType::NUM_XJ_TS) <= 0;
        text("txtTitle").setString(noneLeft ? "探索次数不足，是否使用探索令？" : "是否使用探索令增加探索次数？");
    }
};

VIEW_CLASS(pop_tansuo_buy, PopTanSuoBuy, {.desc = "探索令", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
