/*
 * Wires up the clocks and hands the stop and the clean-up of a battle on to the stage's parts.
 */
#include "game/battle/stage/battle_stage.h"

namespace cloudstep {

BattleStage::BattleStage(Node& parent, BattleListener& listener) : _listener(listener), _field(*this, parent) {
    // Camera, units and audio thus advance with the field's clock, in this order.
    _fieldSched.scheduleUpdateForTargets({&_camera, &_unitsMgr, &_audioMgr});
    _mainSched.registerForDefaultSchedler();
}

BattleStage::~BattleStage() = default;

Task BattleStage::delay(double seconds) {
    // The field's timer completes the join and so resumes the waiting task.
    Join join;
    timerAfter(seconds, join.add());
    co_await join;
}

void BattleStage::terminateBattle() {
    _unitsMgr.terminateBattle();
    _field.terminateBattle();
    _audioMgr.terminateBattle();
}

void BattleStage::cleanBattleData() {
    _unitsMgr.removeAllUnits();
    _field.cleanBattleData();
    _camera.reset();
}

}  // namespace cloudstep
