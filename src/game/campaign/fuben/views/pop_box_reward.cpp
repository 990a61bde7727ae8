// The contents of a level's treasure or a chapter's star box, and the button that claims it.
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows what a box holds and the condition for opening it, and passes the claim on. A level id in
// the arguments means a level's treasure; without one, the chapter id and box index pick a star
// box. describe() fills the same widgets for both, and the flags isReach and isGet settle which
// one of condition, button and claimed mark is visible.
class PopBoxReward : public View<BoxRewardArgs> {
    void initWidget() override {
        if (args().levelId) {
            describe("需先通过" + getLevelOrderDes(args().levelId), levelConf(args().levelId).levelReward);
        } else {
            const StarBoxRow& box = getStarBox(args().chapterId, args().idx);
            describe(fillText("需要达到$1星", box.needStars), box.rewardId);
        }
        widget("txtDes").setVisible(!args().isReach);
        widget("btnGet").setVisible(args().isReach && !args().isGet);
        widget("imgGet").setVisible(args().isReach && args().isGet);
    }

    void initEventFunc() override {
        onClick("btnGet", [this] { claim(); });
    }

    void describe(std::string condition, int dropId) {
        text("txtDes").setString(std::move(condition));
        auto& goods = child<RewardRow>("pnlGood");
        goods.setGoods(getDropGoods(dropId));
        for (ItemCell* cell : goods.cells()) cell->setCountVisible(true);
    }

    void claim() {
        if (args().levelId) {
            ctrl<FubenCtrl>().takeLevelTreasure(args().levelId);
            // For chapter 2 and level 15 the record reads boxReward2_15; a star box leaves no such
            // record.
            guide().guideRecord(fillText("boxReward$1_$2", args().chapterId, args().levelId));
        } else {
            ctrl<FubenCtrl>().takeChapterReward({.chapterId = args().chapterId, .idx = args().idx});
        }
        // Closing follows the call directly, with no wait for an outcome.
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_box_reward, PopBoxReward, {.desc = "宝箱奖励", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
