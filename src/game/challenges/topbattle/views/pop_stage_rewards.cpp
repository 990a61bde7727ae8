// A row of stage rewards, each with its name and count, and a confirm that is lit only when they can be taken.
#include "game/base/goods/goods_info.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/item/item_cell.h"

namespace cloudstep {

class PopStageRewards : public View<StageRewardsArgs> {
    void initWidget() override {
        Widget& row = widget("vmItems");
        const Widget& model = widget("pnlItem");
        for (const GoodsAmount& reward : args().rewards) {
            Widget& entry = model.cloneInto(row);
            entry.setVisible(true);
            child<ItemCell>(entry, "cell").updateData({.goodsId = reward.goodsId, .amount = reward.amount});
            text(entry, "txtName").setString(getGoodsName(reward.goodsId));
        }
        auto& sure = button("btnSure");
        sure.setGray(!args().isRewardAble);
        sure.setTouchEnabled(args().isRewardAble);
    }
};

VIEW_CLASS(pop_stage_rewards, PopStageRewards, {.desc = "段位奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
