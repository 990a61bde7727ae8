// The trial's part of the shared result windows, won or lost: the rounds survived or the damage dealt, what they
// paid, and the replay of the fight.
#include "engine/widgets/text.h"
#include "game/base/trial_config.h"
#include "game/base/windows/trial_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "pb/goods.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Reads the trial noted on the role model and the stored result, and words the two lines by how
// that trial is scored. The goods come from the result itself and are not worked out again from
// the score. For the first half second a cover with an empty touch handler lies in the view, and
// then a timer hides it.
constexpr double kTouchCover = 0.5;

class PopTemperingWin : public View<> {
    void initWidget() override {
        const RoleModel& role = model<RoleModel>();
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(role.getNowChapterId());
        const M_WXSL::TrialResult& result = role.getShiLianResult();
        // A trial without a table row takes the damage wording. In either branch a score absent
        // from the result is shown as 0.
        if (trial && trial->typeShow == ElementsTrialRow::kByRounds) {
            text("txtEvaluation1").setString("坚持的回合数越高，获得的奖励越多，坚持到第六回合结束即可通关");
            text("txtEvaluation2").setString(fillText("坚持到了第$1回合结束", result.round.orElse(0)));
        } else {
            text("txtEvaluation1").setString("造成的伤害越高，获得的奖励越多，击败星官即可通关");
            text("txtEvaluation2").setString(fillText("造成伤害：$1", result.damage.orElse(0)));
        }
        child<RewardRow>("pnlReward").setGoods(toAmounts(result.winReward.orElse({})));
    }

    void initEventFunc() override {
        Widget& cover = widget("pnlTouch");
        cover.onTouch(guard([](const TouchEvent&) {}), false, false);
        // The cover is hidden, not removed, and its touch handler stays bound.
        timerAfter(kTouchCover, [this] { widget("pnlTouch").setVisible(false); });
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

}  // namespace

VIEW_CLASS(unit_tempering_win, PopTemperingWin, {.desc = "四方星官战果"})

}  // namespace cloudstep
