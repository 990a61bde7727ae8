// What a lingqi box holds, and its get button once it can be claimed.
#include "game/common/widgets/reward_row.h"
#include "game/social/friend/friend_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the rewards of one box and, by its state, a claim button, a claimed mark or the target
// still to reach. Claiming closes the popup and then runs the callback that the opener passed in.
class PopFriendTaskReward : public View<StageBoxArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().popBoxTitle);
        child<RewardRow>("vmLst").setGoods(args().rewardCfg);
        widget("btn_get").setVisible(args().state == StageState::CLAIMABLE);
        widget("img_done").setVisible(args().state == StageState::CLAIMED);
        Text& locked = text("txtStageNodone");
        locked.setVisible(args().state == StageState::LOCKED);
        locked.setString(fillText(
            args().type == LingqiTrack::SEND ? "添加好友数量达到$1个可领取奖励" : "领取灵气数量达到$1次可领取奖励",
            args().nextTargetNum));
    }

    void initEventFunc() override {
        onClick("btn_get", [this] {
            // The callback is copied out of args first, because it runs after close() and must not
            // depend on what the view still holds by then. An empty one is skipped.
            const std::function<void()> claim = args().cbk;
            close();
            if (claim) claim();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_friend_task_reward, PopFriendTaskReward,
           {.desc = "灵气宝箱", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
