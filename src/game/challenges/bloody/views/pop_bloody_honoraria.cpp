// The rewards of the tower's chapters that came with the start of a run, and their claim.
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/widgets/reward_row.h"

namespace cloudstep {

class PopBloodyHonoraria : public View<> {
    void initWidget() override { child<RewardRow>("pnlGood").setGoods(bloody::tower().getChapterReward()); }

    void initEventFunc() override {
        onClick("btnGet", [this] {
            ctrl<BloodyCtrl>().getCHapterReward();
            close();
        });
    }
};

VIEW_CLASS(pop_bloody_honoraria, PopBloodyHonoraria, {.desc = "章节奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
