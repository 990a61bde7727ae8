// The claim of a comprehension reward.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/roster/stars/stars_ctrl.h"
#include "game/roster/stars/stars_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the reward it was handed and claims it on the button. The arguments come from the screen,
// which fills them only when the points suffice.
class PopStarsReward : public View<StarsRewardArgs> {
    void initWidget() override {
        const StarsRewardArgs& reward = args();
        child<ItemCell>("itemNode").updateData({.goodsId = reward.goodsId, .amount = reward.count});
        const GoodsRow& goods = config<GoodsRow>().at(reward.goodsId);
        text("lblName").setString(goods.name);
        text("lblName").setTextColor(getColorByQuality(goods.quality));
        text("lblNumberTilte").setString(goods.desc);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            const StarsRewardArgs reward = args();
            StarsCtrl& stars = ctrl<StarsCtrl>();
            // The position sent stays within the table: with 10 rewards, 11 would go out as 10.
            stars.reqWxReward(std::min(reward.index, StarsModel::taskCount()), reward.goodsId, reward.count);
            // Asked for after the claim, so that the record can include it; Mode::one then redraws
            // the track with the next reward.
            stars.getTrainHoleInfo(StarsCtrl::Mode::one);
            // Closes without waiting for the replies, which the controller handles by itself.
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_stars_reward, PopStarsReward, {.desc = "悟性奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
