// What the first clear of a tower stage will give.
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/text_format.h"

namespace cloudstep {

// Fills a popup from its arguments when its widgets are made: the goods to be won in a reward row,
// and a caption naming the chapter and stage worked out from levelId.
class PopRewardPreview : public View<RewardPreviewArgs> {
    void initWidget() override {
        child<RewardRow>("pnlGood1").setGoods(args().goodsList);
        text("txtRankDes1")
            .setString(fillText("$1$2关", BloodyModel::getChapterName(args().levelId),
                                BloodyModel::getStageIdx(args().levelId)));
    }
};

VIEW_CLASS(pop_reward_preview, PopRewardPreview, {.desc = "首通奖励预览", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
