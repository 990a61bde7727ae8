// A task box's rewards for the alliance's level, and what the player may do with it: claim it, see it claimed or
// not yet reached, or only look at another hall's.
#include "game/common/widgets/reward_row.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_task/guild_task_ctrl.h"
#include "game/social/guild_task/guild_task_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopGuildTaskReward : public View<GuildTaskRewardArgs> {
    void initWidget() override {
        const GuildTaskRewardArgs& box = args();
        child<RewardRow>("pnlItems")
            .setGoods(GuildTaskModel::getTaskBoxReward(box.index, model<GuildModel>().getGuildLevel()));
        widget("imgGet").setVisible(box.isMyBranch && box.isReach && box.isGetReward);
        widget("btnGet").setVisible(box.isMyBranch && box.isReach && !box.isGetReward);
        widget("imgGet2").setVisible(box.isMyBranch && !box.isReach);
        widget("btnSure").setVisible(!box.isMyBranch);
    }

    void initEventFunc() override {
        // The claim leaves at once; the reply, or its refusal, is the task screen's to show.
        onClick("btnGet", [this] {
            const int box = args().index;
            close();
            ctrl<GuildTaskCtrl>().reqTaskReward(box);
        });
        onClick("btnSure", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_guild_task_reward, PopGuildTaskReward,
           {.desc = "任务宝箱", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
