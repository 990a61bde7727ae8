// An item stage of the road: the goods it gives, what it asks, and its claim.
#include "game/base/goods/bag_config.h"
#include "game/common/item/item_cell.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/views/road_tips.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The id is the stage: it chooses the task described here and is what the claim buttons are bound
// to. The goods come ready in the arguments, so the stage's row is not read.
class PopChengXianGoTip : public View<GoTipArgs> {
    void initWidget() override {
        const GoodsAmount& reward = args().rewardItem;
        auto& cell = child<ItemCell>("itemCell");
        cell.show(reward);
        cell.setNumberString(fmt::format("x{}", reward.amount), 18);
        // Goods without a row leave the name untouched.
        if (const GoodsRow* goods = config<GoodsRow>().find(reward.goodsId)) text("txtName").setString(goods->name);
        // A completed task is preferred, so the text names the one that earned the goods. A stage
        // without tasks passes 0 on to taskDescription.
        const int shown = model<ChengXianModel>().getTaskShowInfo(args().id);
        text("txtDes1").setString(fillText("上仙$1(包括邪灵入侵、东征朝歌)即可获得", taskDescription(shown)));
    }

    void initEventFunc() override { bindClaimButtons(*this, args().id); }
};

}  // namespace

VIEW_CLASS(pop_chengxian_go_tip, PopChengXianGoTip, {.desc = "修行奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
