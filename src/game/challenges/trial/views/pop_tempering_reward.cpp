// The claim of a trial's first-clear reward: which trial and difficulty was cleared, and the goods it brings.
#include "engine/widgets/text.h"
#include "game/base/trial_config.h"
#include "game/base/windows/trial_windows.h"
#include "game/challenges/trial/trial_names.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_ctrl.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Without a level the highest difficulty is named, after the first trial.
std::string clearedText(int levelId) {
    const ElementsLevelRow* level = config<ElementsLevelRow>().find(levelId);
    const ElementsTrialRow* trial = level ? config<ElementsTrialRow>().find(level->chapterId) : nullptr;
    if (!trial) trial = config<ElementsTrialRow>().find(1);
    const std::string name = trial ? trial->name : std::string();
    return fillText("恭喜上仙首次通过$1$2模式(首次通关不消耗次数)，获得奖励", name,
                    difficultyName(level ? level->quality : 6));
}

class PopTemperingReward : public View<TrialRewardArgs> {
    void initWidget() override {
        text("txtAdopt").setString(clearedText(args().levelId));
        child<RewardRow>("pnlReward").setGoods(args().data);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            if (!_claim.take()) return;
            ctrl<RoleCtrl>().reqFirstReward(args().data);
            close();
        });
    }

    PressLock _claim{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(pop_tempering_reward, PopTemperingReward, {.desc = "首通奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
