/*
 * Shows how a trial fight is going in the battle window, with the chapter row's typeShow choosing
 * between rounds and damage as the score. A live call fills the reward icons, plays a step effect
 * where one is due and then shows the score. A skipped fight goes straight to the stored result.
 * The last round seen and the next damage mark stay in members between calls, so a step is
 * recognised by comparing with the call before.
 */
#include "game/battle/views/trial_panel.h"

#include "game/base/goods/goods_icons.h"
#include "game/base/trial_config.h"
#include "game/battle/battle_ctrl.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kTrialPanelStepEffect = 5134;

void playStepEffect(int effect) {
    ctrl<BattleCtrl>().playEffectInBattleBg(kTrialPanelStepEffect, "effect_" + std::to_string(effect));
}

}  // namespace

void TrialPanel::showShiLianValue(int round, std::int64_t damage, bool skipped) {
    const RoleModel& role = model<RoleModel>();
    const ElementsTrialRow* chapter = config<ElementsTrialRow>().find(role.getNowChapterId());
    const ElementsLevelRow* level = config<ElementsLevelRow>().find(role.getNowLevelId());
    if (!chapter || !level) return;
    _window.widget("pnlWXSL").setVisible(true);
    const bool byRounds = chapter->typeShow == ElementsTrialRow::kByRounds;

    if (skipped) {
        // The stored score may be absent, and then the texts stay as they were.
        const auto& score = byRounds ? role.getShiLianResult().round : role.getShiLianResult().damage;
        if (!score.has()) return;
        // Written here as well, because showScore writes the score only when a condition matches.
        _window.text("txtInjury").setString(*score);
        showScore(*level, byRounds, *score);
        return;
    }
    showRewardIcons(*level);
    _window.text("txtPattern").setString(byRounds ? "总回合" : "总伤害");
    if (byRounds) {
        followRounds(round, chapter->effect);
    } else {
        _window.text("txtInjury").setString(damage);
        followThresholds(*level, damage, chapter->effect);
    }
    showScore(*level, byRounds, byRounds ? round : damage);
}

void TrialPanel::showRewardIcons(const ElementsLevelRow& level) {
    // front() and back() below need at least one entry.
    if (level.showReward.empty()) return;
    const bool two = level.showReward.size() > 1;
    _window.image("imageReward1").loadTexture(iconMgr::getGoodsIconPath(level.showReward.front().goodsId));
    _window.image("imageReward2").setVisible(two);
    _window.text("txtReward2").setVisible(two);
    // With more than two rewards, the second icon is that of the last one.
    if (two) _window.image("imageReward2").loadTexture(iconMgr::getGoodsIconPath(level.showReward.back().goodsId));
}

void TrialPanel::showScore(const ElementsLevelRow& level, bool byRounds, std::int64_t score) {
    for (const TrialCondition& condition : level.rewardCondition) {
        // Rounds must equal the mark, while damage needs only to reach it. Later matches overwrite
        // earlier ones: with marks 100, 200 and 300, a damage of 250 passes 100 and 200, and the
        // counts of 200 remain.
        if (byRounds ? condition.mark != score : condition.mark > score) continue;
        _window.text("txtInjury").setString(score);
        showCounts(condition);
    }
}

void TrialPanel::showCounts(const TrialCondition& condition) {
    _window.text("txtReward1").setString(condition.first.amount);
    if (condition.second) _window.text("txtReward2").setString(condition.second->amount);
}

void TrialPanel::followRounds(int round, int effect) {
    // The first call only records its round, as _comparedRound is still 0 then.
    if (round != _comparedRound && _comparedRound > 0) playStepEffect(effect);
    _comparedRound = round;
}

void TrialPanel::followThresholds(const ElementsLevelRow& level, std::int64_t damage, int effect) {
    for (const TrialCondition& condition : level.rewardCondition) {
        // _nextThreshold is the mark being waited for. From 0, with marks 100, 200 and 300 and a
        // damage of 250, it moves to 100 silently, then to 200 and to 300 with an effect each, for
        // passing 100 and 200.
        if (condition.mark <= _nextThreshold || _nextThreshold > damage) continue;
        if (_nextThreshold > 0) playStepEffect(effect);
        _nextThreshold = condition.mark;
    }
}

}  // namespace cloudstep
