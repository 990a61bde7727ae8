// The robbers fight's part of the victory window: the robber beaten and what was taken back from it.
#include <fmt/format.h>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_model.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws the beaten robber's name and up to four rewards, once, when the view is made. It takes no
// arguments and listens to no events: all it shows comes from the robbers' record in the model,
// which must be filled before this view opens.
constexpr int kTansuoRobbersResultSlots = 4;

class UnitTanSuoRobbersResult : public View<> {
    void initWidget() override {
        // Name, quality and rewards come from one record, so they belong to the same fight only if
        // they were stored together for it.
        const RobbersRecord& robber = model<TanSuoModel>().getRobbersRewardListData();
        Text& name = text("lblTips2");
        name.setString(robber.monsterName);
        name.setTextColor(getColorByQuality(robber.monsterQuality));
        Widget& row = widget("pnlDown");
        // Rewards beyond the fourth are left out. The limit also keeps the starting share below at
        // 20 % or more.
        const int shown = std::min<int>(static_cast<int>(robber.rewardList.size()), kTansuoRobbersResultSlots);
        for (int i = 1; i <= kTansuoRobbersResultSlots; ++i) {
            Widget& slot = widget(row, fmt::format("pnlGoods{}", i));
            slot.setVisible(i <= shown);
            // Slots past the last reward are hidden and skipped, as the list has no entry for
            // them; with no rewards all four are hidden.
            if (i > shown) continue;
            const GoodsAmount& reward = robber.rewardList[static_cast<std::size_t>(i - 1)];
            // Goods without a config row take the colour of quality 1.
            const GoodsRow* goods = config<GoodsRow>().find(reward.goodsId);
            Text& label = text(slot, "lblName");
            label.setString(getGoodsName(reward.goodsId));
            label.setTextColor(getColorByQuality(goods ? goods->quality : 1));
            child<ItemCell>(slot, "pnlGoodsItem").show(reward);
            // The first at 50, 40, 30 or 20 % of the row for one to four rewards, the others 1.55 slots apart.
            const float width = slot.getContentSize().width;
            // In a row of 600 with two rewards and slots 100 wide, the first stands at 600 * 40 /
            // 100 = 240 and the second at 240 + 155 = 395. The height set in the layout is kept.
            const float start = row.getContentSize().width * static_cast<float>(60 - 10 * shown) / 100;
            slot.setPosition(start + 1.55F * width * static_cast<float>(i - 1), slot.getPositionY());
        }
    }
};

}  // namespace

VIEW_CLASS(unit_tansuo_robbers_result, UnitTanSuoRobbersResult, {.desc = "剿灭盗贼"})

}  // namespace cloudstep
