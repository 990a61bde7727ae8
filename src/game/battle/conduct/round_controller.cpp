#include "game/battle/conduct/round_controller.h"

#include "game/battle/report/report.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "runtime/settings.h"

namespace cloudstep {
namespace {

constexpr int kFrontColumn = 1;
constexpr int kBackColumn = 2;
constexpr double kXinFaTime = 1.4;
constexpr double kAfterPrepare = 0.6;
constexpr double kAttrAddTime = 1;
constexpr double kStartEffectTime = 1.6;

// A skip may catch a unit running, faded out or facing the wrong way.
void standSurvivorsUp(Camp& camp, const SideEnd& side) {
    for (const BattleMember& member : side.members) {
        Unit* unit = camp.getUnit(member.uid);
        if (!unit || member.dead) continue;
        unit->getModel().setOpacity(255);
        unit->getModel().setFlip(unit->isDefender());
        unit->showHeadUI(true);
        unit->idle();
    }
}

}  // namespace

Task RoundController::startTeamRound(const TeamRound& teamRound) {
    co_await comeUp(teamRound.whichTeam, kFrontColumn);
    co_await comeUp(teamRound.whichTeam, kBackColumn);
    co_await playXinFa();
    co_await playPreparation(teamRound.roundData.prepare);
    co_await showAttrAdds();
    if (!buildFlags().BATTLE_EDIT && !buildFlags().BATTLE_EDIT_PLAYER) {
        _report.getStage().getField().playStartEffect();
        co_await _report.getStage().delay(kStartEffectTime);
    }
    int number = 0;
    for (const ReportActions& round : teamRound.roundData.rounds) {
        _report.getListener().updateRoundsNum(++number);
        co_await playRound(round);
    }
}

void RoundController::insertRoundData(const ReportActions& actions) {
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) _showList.push_front(&*action);
}

void RoundController::showBattleEnd(const BattleEnd& layout) {
    BattleStage& stage = _report.getStage();
    _report.getListener().updateRoundsNum(layout.roundCount);
    stage.getAttacker().showBattleEnd(layout.attacker);
    stage.getDefender().showBattleEnd(layout.defender);
    standSurvivorsUp(stage.getAttacker(), layout.attacker);
    standSurvivorsUp(stage.getDefender(), layout.defender);
}

Task RoundController::comeUp(std::optional<WhichTeam> which, int column) {
    const int index = (which ? which->index : 1) + column - kFrontColumn;
    const bool noDelay = index != 1;
    Join join;
    for (const Side side : {Side::Attacker, Side::Defender}) {
        Camp& camp = _report.getStage().getCamp(side);
        if ((which && which->side != side) || !camp.isTeamExist(index)) continue;
        const bool isAwaited = which || side == Side::Defender;
        camp.teamComeUp(index, column, isAwaited ? join.add() : Callback<>(), noDelay);
    }
    co_await join;
}

Task RoundController::playXinFa() {
    BattleStage& stage = _report.getStage();
    const bool attackerShowed = stage.getAttacker().showXinFa();
    const bool defenderShowed = stage.getDefender().showXinFa();
    if (attackerShowed || defenderShowed) co_await stage.delay(kXinFaTime);
}

Task RoundController::playPreparation(const ReportActions& actions) {
    for (const ReportAction& action : actions) co_await _report.getConductPlayer().runShow(action);
    if (!actions.empty()) co_await _report.getStage().delay(kAfterPrepare);
}

Task RoundController::showAttrAdds() {
    BattleStage& stage = _report.getStage();
    int number = 0;
    for (const BATTLE_PRESHOW_ATTR_ADD_TYPE type : _report.getReportParser().getReport().preshowAttrAddTypes) {
        Join banner;
        stage.getOutput().showAttrAdd(static_cast<int>(type), banner.add());
        co_await banner;
        ++number;
        const bool attackerShowed = stage.getAttacker().showAttrAdd(number);
        const bool defenderShowed = stage.getDefender().showAttrAdd(number);
        if (attackerShowed || defenderShowed) co_await stage.delay(kAttrAddTime);
    }
}

Task RoundController::playRound(const ReportActions& actions) {
    for (const ReportAction& action : actions) _showList.push_back(&action);
    while (!_showList.empty()) {
        const ReportAction* action = _showList.front();
        _showList.pop_front();
        co_await _report.getConductPlayer().runShow(*action);
    }
}

}  // namespace cloudstep
