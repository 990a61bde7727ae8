// A theurgy stage of the road: what it asks, how much qishi it adds, and its claim.
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/views/road_tips.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopChengXianTheurgyTip : public View<TheurgyTipArgs> {
    void initWidget() override {
        const RoadStageRow* stage = config<RoadStageRow>().find(args().info);
        if (!stage) return;
        const int shown = model<ChengXianModel>().getTaskShowInfo(stage->id);
        text("txtDes").setString(fillText("$1即可提升上仙仙术初始气势值", taskDescription(shown)));
        text("txtAdd").setString(fmt::format("+{}", stage->rewardQS));
    }

    void initEventFunc() override { bindClaimButtons(*this, args().info); }
};

}  // namespace

VIEW_CLASS(pop_chengxian_theurgy_tip, PopChengXianTheurgyTip, {.desc = "上仙仙术", .wtype = VC::POPUP})

}  // namespace cloudstep
