// What yesterday's run earned: the stage and stars, the place, the reward of the place and the further reward, with
// the claim.
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"

namespace cloudstep {

class PopBloodyGetReward : public View<> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        const M_ShiJueZhen::LastChal* last = tower.getYesterData();
        // Stands in when there is no record of yesterday, so that the lines below read its
        // defaults, stage 0 and 0 stars, without testing for null each time. It has to outlive the
        // reference bound to it.
        const M_ShiJueZhen::LastChal none;
        const M_ShiJueZhen::LastChal& record = last ? *last : none;
        child<RewardRow>("pnlGood1").setGoods(toAmounts(record.localRankRewards));
        // The further reward is optional, and its whole panel is hidden when the record has none.
        const bool paid = record.payments.has();
        widget("pnlUp2").setVisible(paid);
        if (paid) child<RewardRow>("pnlGood2").setGoods(toAmounts(*record.payments));
        child<RichText>("txtDes").setString(
            fillText("通过$1$2关,得 <img scale=0.8 path='$3'/> $4", tower.getYesterChapterName().value_or(""),
                     record.levelNum.orElse(0), bloody::kStarPicture, record.stars.orElse(0)));
        // No value means the role was not on the ranking, which has its own text.
        const std::optional<std::int64_t> mine = tower.getYestarMyRank();
        text("txtRankDes1")
            .setString(mine ? fillText("上次排名:$1(榜上有名)", *mine) : std::string("上次排名:(未上榜)"));
    }

    void initEventFunc() override {
        onClick("btnGet", [this] {
            // The lock is taken before the request, so a tap that fails to get it neither claims
            // again nor closes the popup.
            if (!_claim.take()) return;
            ctrl<BloodyCtrl>().getLastChalReward();
            close();
        });
    }

    PressLock _claim{*this, "btnGet", 1};
};

VIEW_CLASS(pop_bloody_get_reward, PopBloodyGetReward, {.desc = "十绝阵昨日奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
