// The reward of a group of five stages: each entry with the stars it needs and whether it is earned or claimed, and
// the claim.
#include <algorithm>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"

namespace cloudstep {

class PopBloodyFiveReward : public View<FiveRewardArgs> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        const std::optional<int> current = tower.getCurLvId();
        const int c = current ? BloodyModel::getStageIdx(*current) : 0;
        // Rounds the stage up to the end of its group. With groups of 5, stage 7 gives (7 + 4) / 5
        // * 5 = 10, stage 10 stays 10, and 0, used when there is no current stage, stays 0.
        const int last = (c + BloodyConst::kGroupSize - 1) / BloodyConst::kGroupSize * BloodyConst::kGroupSize;
        const std::vector<std::int64_t>* status = tower.getRewardStatus();
        Widget& list = widget("listView");
        // Position in the reward list, which is also the index into the status list; it must
        // advance once per row to keep the two in step.
        int k = 0;
        for (const SjzGroupReward& reward : tower.getStageRewardList()) {
            Widget& row = widget("pnlItem").cloneInto(list);
            row.setVisible(true);
            // An entry that needs no stars asks only for the stage; the others also name the stars
            // to exceed over the group.
            child<RichText>(row, "txtDes")
                .setString(reward.stars == 0 ? fillText("通关$1关后可获得", last)
                                             : fillText("通关$1关,并且最近$2关 <img scale=0.8 path='$3'/>超过 $4", last,
                                                        BloodyConst::kGroupSize, bloody::kStarPicture, reward.stars));
            child<ItemCell>(row, "pnlIcon").showGoods(reward.goods.goodsId);
            Text& name = text(row, "txtName");
            name.setString(getGoodsName(reward.goods.goodsId));
            name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(reward.goods.goodsId)));
            text(row, "txtJMNum").setString(fillText("x$1", reward.goods.amount));
            // Without any status the row counts as not yet earned. A status list shorter than the
            // rewards lends its first value to the rows beyond its end: with one status and three
            // rewards, all three rows show that one.
            std::int64_t s = BloodyConst::REWARDSTATE1;
            if (status && !status->empty())
                s = k < std::ssize(*status) ? (*status)[static_cast<std::size_t>(k)] : status->front();
            // The states are compared by order: REWARDSTATE2 itself is ready to claim,
            // REWARDSTATE1 or lower is not earned, and above REWARDSTATE2 is claimed.
            widget(row, "imgState1").setVisible(s == BloodyConst::REWARDSTATE2);
            widget(row, "imgState2").setVisible(s <= BloodyConst::REWARDSTATE1);
            widget(row, "imgState3").setVisible(s > BloodyConst::REWARDSTATE2);
            ++k;
        }
        // One entry ready to claim is enough, because the single button serves the whole list.
        const bool claimable =
            status && std::ranges::any_of(*status, [](std::int64_t s) { return s == BloodyConst::REWARDSTATE2; });
        Button& get = button("btnGet");
        get.setBright(claimable);
        // Over the whole screen, so that a tap beside the popup leaves it while a reward waits.
        widget("pnlTouch").setTouchEnabled(claimable);
        // Once the group's reward has been taken, the picture stands in the button's place.
        const bool claimed = tower.isGetRewardStatus();
        get.setVisible(!claimed);
        widget("imgGetReward").setVisible(claimed);
    }

    void initEventFunc() override {
        onClick("btnGet", [this] {
            // The request names no entry, so the claim is for the group and not for a chosen row.
            ctrl<BloodyCtrl>().getStageReward();
            close();
        });
    }
};

VIEW_CLASS(pop_bloody_five_reward, PopBloodyFiveReward, {.desc = "五关奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
