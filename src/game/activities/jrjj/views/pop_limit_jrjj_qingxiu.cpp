// The result of a festival retreat: a short scene, after which the goods it gave are shown.
#include "game/activities/activity/activity_model.h"
#include "game/activities/jrjj/jrjj_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/reward_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kScene = 5406;

// Plays effect_1 once and then loops effect_2 until a tap on the panel closes the window.
class PopLimitJRJJQingXiu : public View<> {
    void initWidget() override {
        playEffect(kScene, {.parent = &widget("pnlShow"),
                            .onEnd = guard([this] {
                                playEffect(kScene,
                                           {.parent = &widget("pnlShow"), .loop = true, .animation = "effect_2"});
                            }),
                            .animation = "effect_1"});
    }

    void initEventFunc() override {
        onClick("pnlShow", [this] { close(); });
    }

    // Showing the goods here means they appear however the window is closed, and not before the
    // scene is gone. They come from the model's buy data, the slot that the yoga mountain window
    // empties on leaving. With no goods, no list opens.
    void destroy() override {
        const GoodsAmounts goods = toAmounts(model<ActivityModel>().getYoGaBuyData());
        if (!goods.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
    }
};

}  // namespace

VIEW_CLASS(pop_limit_jrjj_qingxiu, PopLimitJRJJQingXiu, {.desc = "清修", .wtype = VC::POPUP})

}  // namespace cloudstep
