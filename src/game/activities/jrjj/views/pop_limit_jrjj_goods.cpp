// The goods of a festival-retreat chest before it opens, and the goods that the retreats draw from.
#include "game/activities/activity/activity_model.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/activities/jrjj/jrjj_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kMostShown = 8;

// One centred row of cells, each with its name and its count, even a count of one.
void fillGoods(Widget& root, const GoodsAmounts& goods) {
    for (int slot = 1; slot <= kMostShown; ++slot) {
        Widget& cell = widget(root, fmt::format("pnlGoods{}", slot));
        cell.setVisible(slot <= std::ssize(goods));
        if (slot > std::ssize(goods)) continue;
        const GoodsAmount& entry = goods[static_cast<std::size_t>(slot - 1)];
        ItemCell& item = child<ItemCell>(cell, "item");
        item.show(entry);
        item.setCountVisible(true);
        text(cell, "txtName").setString(getGoodsName(entry.goodsId));
    }
}

class PopLimitJRJJPreview : public View<JrjjPreviewArgs> {
    void initWidget() override { fillGoods(*this, args().goodsList); }
};

class PopLimitJRJJReward : public View<> {
    void initWidget() override {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(kJrjj);
        fillGoods(*this, state ? toAmounts(state->goodsList) : GoodsAmounts{});
    }
};

}  // namespace

VIEW_CLASS(pop_limit_jrjj_preview, PopLimitJRJJPreview, {.desc = "清修宝箱", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_limit_jrjj_reward, PopLimitJRJJReward, {.desc = "清修奖池", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
