// What the first win of a legend's level gave. When it goes, the legend screen shows the level won.
#include "game/base/goods/goods_info.h"
#include "game/campaign/legend/legend_model.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kHeroRewardRewardEffect = 5214;

class PopHeroReward : public View<HeroRewardArgs> {
    void initWidget() override {
        if (args().rewards.empty()) return;
        const GoodsAmount& first = args().rewards.front();
        playEffect(kHeroRewardRewardEffect, {.parent = &widget("pnlEffect"), .loop = true});
        auto& cell = child<ItemCell>("itemView");
        cell.show(first);
        cell.setCountVisible(false);
        text("txtName").setString(fillText("$1X$2", getGoodsName(first.goodsId), first.amount));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    void destroy() override { model<LegendModel>().showNewLevel(); }
};

}  // namespace

VIEW_CLASS(pop_hero_reward, PopHeroReward, {.desc = "列传奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
