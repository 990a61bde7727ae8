// The defeat window of nearly every mode: a banner over the mode's own unit.
#include "game/base/guide.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/result/result_parts.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kDefeatSound = 6026;
constexpr int kGloomEffect = 5124;

// The mode decides before the ratio does. For the other modes a ratio of 90 or more gives 5179, 70
// to 89 gives 5178, and anything lower 5186.
int bannerEffect(GAME_TYPED gameType, std::int64_t enemyHPRatio) {
    using enum GAME_TYPED;
    if (gameType == WXSL || gameType == DONGZHENG || gameType == TIC) return 5180;
    if (gameType == PUPPET_GAME || gameType == SANZHENRONG) return 5178;
    if (enemyHPRatio >= 90) return 5179;
    return enemyHPRatio >= 70 ? 5178 : 5186;
}

// Entering plays the banner and builds the unit. The tap only closes the pop view; the hand-over
// to the battle sits in destroy.
class PopFubenFailure : public View<> {
    void initWidget() override {
        _pnlEffect = widget("pnlEffect");
        _pnlDown = widget("pnlDown");
    }

    void onEnter() override {
        const GAME_TYPED gameType = ctrl<BattleCtrl>().getGameType();
        playLoop(*_pnlEffect, kGloomEffect);
        playThenLoop(*_pnlEffect, bannerEffect(gameType, model<ResultModel>().getSaveData().enemyHPRatio));
        // A mode without a defeat maker of its own gets the common advice unit.
        if (!resultUnits().defeat.create(gameType, *this, *_pnlDown)) {
            createUnitView(unit_fuben_failure, *_pnlDown);
        }
        audio().playSound(kDefeatSound);
        onClick("pnlTouch", [] { viewMgr().closePopView(); });
        guide().checkGuideInType();
    }

    void destroy() override {
        // The replay flag outlasts the replay, so alone it would leave a replayed defeat on the screen for ever.
        BattleCtrl& battle = ctrl<BattleCtrl>();
        // The hand-over is skipped only while both conditions hold; either one alone still closes
        // the cached view.
        if (!(battle.getIsResetBattle() && battle.isInBattleStar())) battle.closeCacheView();
        guide().checkHasGuide();
    }

    Weak<Widget> _pnlEffect;
    Weak<Widget> _pnlDown;
};

class UnitFubenFailure : public View<> {
    // Unlike a lost legend, this unit binds the replay and hides btnDevelop below the advice
    // level.
    void initWidget() override { bindAdvice(getUiNode()); }
};

}  // namespace

VIEW_CLASS(pop_fuben_failure, PopFubenFailure, {.desc = "战斗失败", .wtype = VC::POPUP})
VIEW_CLASS(unit_fuben_failure, UnitFubenFailure, {.desc = "征途失败"})

}  // namespace cloudstep
