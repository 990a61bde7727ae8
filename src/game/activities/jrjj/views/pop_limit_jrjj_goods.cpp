// The goods of a festival-retreat chest before it opens, and the goods that the retreats draw from.
#include "game/activities/activity/activity_model.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/activities/jrjj/jrjj_windows.h"
#include "game/common/item/reward_cells.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLimitJrjjGoodsMostShown = 8;

class PopLimitJRJJPreview : public View<JrjjPreviewArgs> {
    void initWidget() override { showGoodsCells(*this, args().goodsList, kLimitJrjjGoodsMostShown); }
};

class PopLimitJRJJReward : public View<> {
    void initWidget() override {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(kJrjj);
        showGoodsCells(*this, state ? toAmounts(state->goodsList) : GoodsAmounts{}, kLimitJrjjGoodsMostShown);
    }
};

}  // namespace

VIEW_CLASS(pop_limit_jrjj_preview, PopLimitJRJJPreview, {.desc = "清修宝箱", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_limit_jrjj_reward, PopLimitJRJJReward, {.desc = "清修奖池", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
