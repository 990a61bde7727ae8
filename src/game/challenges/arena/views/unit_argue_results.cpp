// The arena's parts of the shared result windows: the opponent beaten and the rank taken, the challenge rewards and
// the role's experience.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/battle/battle_ctrl.h"
#include "game/campaign/result/result_parts.h"
#include "game/challenges/arena/argue_model.h"
#include "game/challenges/arena/argue_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr double kArgueResultsStepSeconds = 0.03;
// The layout numbers its slots from 1 to this value, as in lbl_reward1 to lbl_reward3.
constexpr int kArgueResultsRewardSlots = 3;

// Both result views call this. Rewards past the last slot are not shown, and an empty list hides
// all the slots.
void showChallengeRewards(ViewBase& unit) {
    const GoodsAmounts& rewards = model<ArgueModel>().getArgueResult().chalRewars;
    for (int slot = 1; slot <= kArgueResultsRewardSlots; ++slot) {
        const bool shown = slot <= std::ssize(rewards);
        Text& count = unit.text(fillText("lbl_reward$1", slot));
        Image& icon = unit.image(fillText("lbl_icon$1", slot));
        // Hiding the label's parent takes away the slot's container and not just the number. With
        // two rewards, slots 1 and 2 show and slot 3 is hidden.
        count.getParent()->setVisible(shown);
        if (!shown) continue;
        // Slots count from 1 and the rewards from 0, so slot 3 reads index 2; the skip above keeps
        // the index in range.
        const GoodsAmount& reward = rewards[static_cast<size_t>(slot - 1)];
        count.setString(reward.amount);
        icon.loadTexture(iconMgr::getGoodsSmallIconPath(reward.goodsId));
    }
}

class UnitArgueWin : public View<> {
    void initWidget() override {
        const ArgueTarget& enemy = model<ArgueModel>().getArgueResultEnemy();
        Text& name = text("lbl_name");
        name.setString(*enemy.roleName);
        name.setTextColor(getColorByQuality(*enemy.quality));
        // A smaller number is a better rank. With an own rank of 5 against an opponent's 12 there
        // is nothing to gain, so the notice replaces the rank labels and arrow; with 12 against 5
        // the labels show 12 and 5.
        const bool unchanged = enemy.myRank < enemy.crank;
        text("lbl_nothing").setVisible(unchanged);
        for (const char* shown : {"label_1", "img_arrow1", "label_rank1", "label_rank2"})
            widget(shown).setVisible(!unchanged);
        text("label_rank1").setString(*enemy.myRank);
        text("label_rank2").setString(*enemy.crank);
        showChallengeRewards(*this);
        rollRoleExp(getUiNode(), {.stepSeconds = kArgueResultsStepSeconds, .levelSound = false});
    }

    void initEventFunc() override { bindReplayAlways(); }

    // The arena's own replay asks no gate.
    void bindReplayAlways() {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

// A defeat shows no opponent or ranks: it shares the rewards and the rolling experience with the
// win view, and adds the advice part.
class UnitArgueFail : public View<> {
    void initWidget() override {
        showChallengeRewards(*this);
        rollRoleExp(getUiNode(), {.stepSeconds = kArgueResultsStepSeconds, .keepsText = true, .levelSound = false});
        bindAdvice(getUiNode());
    }
};

}  // namespace

VIEW_CLASS(unit_argue_win, UnitArgueWin, {.desc = "斗法胜利"})
VIEW_CLASS(unit_argue_fail, UnitArgueFail, {.desc = "斗法失败"})

}  // namespace cloudstep
