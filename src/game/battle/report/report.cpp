/*
 * Drives a battle through coroutines: play() sets up the stage, waits for the camps, then awaits
 * the controller for one team round after another. Tasks started through spawn() are wrapped by
 * watch(), which logs an exception and passes its text to the fault callback. Termination runs the
 * registered undo callbacks before the tasks are cancelled.
 */
#include "game/battle/report/report.h"

#include "game/battle/battle_mgr.h"
#include "game/battle/stage/battle_stage.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr double kEndDelay = 1;
constexpr std::array kSides{Side::Attacker, Side::Defender};

}  // namespace

Report::Report(Manager& manager, BattleReport report, Callback<const std::string&> onFault)
    : _manager(manager),
      _parser(std::move(report)),
      _resource(_parser, manager.getBattleCfg()),
      _onFault(std::move(onFault)) {}

BattleStage& Report::getStage() const {
    return _manager.getStage();
}

BattleListener& Report::getListener() const {
    return _manager.getListener();
}

void Report::startBattle(Callback<> onEnd) {
    spawn(play(), std::move(onEnd));
}

void Report::terminateBattle() {
    // The list is emptied before the loop, so an undo that leads back here does not run the others
    // twice.
    for (const Callback<>& undo : std::exchange(_undo, {})) contain("battle", undo);
    abandon();
}

void Report::abandon() {
    retire();
    _tasks.cancel();
}

bool Report::showBattleEnd() {
    const std::optional<BattleEnd>& layout = _parser.getReport().battleEnd;
    // The final layout needs camps that prepareCamps() has finished with.
    if (!layout || !_prepared) return false;
    _controller.showBattleEnd(*layout);
    return true;
}

void Report::spawn(Task task, Callback<> onEnd) {
    _tasks.start(watch(shared_from_this(), std::move(task)), std::move(onEnd));
}

void Report::whenTerminated(Callback<> undo) {
    // Entries that test empty are dropped at each registration, so spent ones do not pile up.
    std::erase_if(_undo, [](const Callback<>& earlier) { return !earlier; });
    _undo.push_back(std::move(undo));
}

// Holds the report, since a listener may end the battle and start the next from inside one of its steps.
Task Report::watch(std::shared_ptr<Report> self, Task task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        reportCaught("battle report", error);
        // A fault that surfaces after the battle was ended is logged but not passed on.
        if (self->alive()) self->_onFault(error.what());
    }
}

Task Report::play() {
    const BattleReport& report = _parser.getReport();
    getStage().getField().prepareBattle(report.scenery);
    for (const Side side : kSides) getStage().getCamp(side).lockHp(_parser.isHpLocked(side));
    getListener().updateQiShiLock(report.qishiLock);
    getStage().getUnitsMgr().startAutoOrder();
    co_await prepareCamps();

    for (const TeamRound& teamRound : report.teamRound) {
        if (teamRound.whichTeam) {
            bringTeamUp(teamRound.whichTeam->side, teamRound.whichTeam->index);
        } else {
            // The first round brings up team 1 on both sides, the initial value of `_currentTeam`.
            for (const Side side : kSides) bringTeamUp(side, _currentTeam[side]);
        }
        co_await _controller.startTeamRound(teamRound);
    }
    co_await getStage().delay(kEndDelay);
}

// Two stages share one join: the resources must finish before either camp starts, then both camps
// prepare side by side. `_prepared` is set only after both.
Task Report::prepareCamps() {
    Join join;
    _resource.onBattleStart(join.add());
    co_await join;
    for (const Side side : kSides) getStage().getCamp(side).prepareBattle(_parser.getReport().teams(side), join.add());
    co_await join;
    _prepared = true;
    getListener().onPrepareFinished();
}

void Report::bringTeamUp(Side side, int index) {
    // getTeam() throws for a bad index, so this comes before any state changes.
    const BattleTeam& team = _parser.getTeam(side, index);
    _currentTeam[side] = index;
    getStage().getCamp(side).setTeamUp(index);
    getListener().updateXianShouNum(side, team.offensiveNum);
}

}  // namespace cloudstep
