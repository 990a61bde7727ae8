// All that a battle is played on: the three clocks, the field, the camps with their units, the camera, the floating
// texts and the audio. It knows nothing of the order of a report; the battle manager directs it.
#pragma once

#include "game/battle/battle_listener.h"
#include "game/battle/stage/audio_mgr.h"
#include "game/battle/stage/camera.h"
#include "game/battle/stage/camp.h"
#include "game/battle/stage/field.h"
#include "game/battle/stage/output.h"
#include "game/battle/stage/scheduler.h"
#include "game/battle/stage/units_mgr.h"

namespace cloudstep {

class BattleStage {
public:
    // The listener must outlive it. The main scheduler runs from now on.
    BattleStage(Node& parent, BattleListener& listener);
    ~BattleStage();

    BattleListener& getListener() const { return _listener; }
    // The main scheduler steps the field's and then the units'.
    Scheduler& getMainSched() { return _mainSched; }
    Scheduler& getFieldSched() { return _fieldSched; }
    Scheduler& getUnitSched() { return _unitSched; }
    BattleField& getField() { return _field; }
    Camera& getCamera() { return _camera; }
    Camp& getAttacker() { return _attacker; }
    Camp& getDefender() { return _defender; }
    Camp& getCamp(Side side) { return side == Side::Attacker ? getAttacker() : getDefender(); }
    UnitsMgr& getUnitsMgr() { return _unitsMgr; }
    Output& getOutput() { return _output; }
    AudioMgr& getAudioMgr() { return _audioMgr; }

    // Throws when neither camp holds the uid.
    Unit& getUnit(UnitId uid) const { return _unitsMgr.getUnit(uid); }
    void timerAfter(double seconds, const Callback<>& callback) { _field.timerAfter(seconds, callback); }
    Task delay(double seconds);

    // Stops the units, the field and the sounds, in that order.
    void terminateBattle();
    // Removes the units, clears the field and resets the camera.
    void cleanBattleData();

private:
    BattleListener& _listener;
    Scheduler _fieldSched;
    Scheduler _unitSched;
    Scheduler _mainSched{{&_fieldSched, &_unitSched}};
    BattleField _field;
    Camera _camera{*this, _field};
    Attacker _attacker{*this};
    Defender _defender{*this};
    UnitsMgr _unitsMgr{_attacker, _defender};
    Output _output{*this};
    AudioMgr _audioMgr;
};

}  // namespace cloudstep
