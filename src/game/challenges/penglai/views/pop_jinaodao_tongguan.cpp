// The end of the island's day: the gate reached, the grade and what it paid with the last fight.
#include "game/base/windows/reward_windows.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {

class PopJinaodaoTongguan : public View<IslandClearanceArgs> {
    void initWidget() override {
        widget("btnClose").setVisible(false);
        image("imgPingfen").loadTexture(PenglaixianyuConst::passQualityOf(args().clearance.evaluateLevel));
        text("txtTongguan").setString(fillText("到达第$1关，通关评价:", args().getToChapter));
        child<RewardRow>("pnlRewards").setGoods(args().clearance.rewards);
    }

    // The server granted the reward with the fight: this only shows it.
    void initEventFunc() override {
        onClick("btnSure", [this] {
            viewMgr().showUI(pop_tips_goods_list,
                             {.goodsList = args().clearance.rewards, .cb = guard([this] { close(); })});
        });
    }
};

VIEW_CLASS(pop_jinaodao_tongguan, PopJinaodaoTongguan, {.desc = "金鳌岛通关", .wtype = VC::POPUP})

}  // namespace cloudstep
