// Zooms a scripted battle onto a unit and back: it scales the field's root view and pans the field layer inside it,
// no further than the zoom leaves room for.
#pragma once

#include <optional>

#include "engine/scene/geometry.h"
#include "game/battle/report/battle_team.h"
#include "game/battle/stage/scheduler.h"

namespace cloudstep {

class BattleField;
class BattleStage;

class Camera final : public UpdateTarget {
public:
    Camera(BattleStage& stage, BattleField& field) : _stage(stage), _field(field) {}

    // The zoom waits for `delay`; with an `interval` it is held that long and then undone.
    void scaleToUnit(UnitId uid, float value, double time, std::optional<double> delay, std::optional<double> interval,
                     Callback<> onEnd = {});
    void scaleTo(float value, double time, Callback<> onEnd = {});
    // Stops and undoes the zoom and the pan; done whenever a battle is cleaned.
    void reset();

    void update(double seconds) override;

private:
    struct Pan {
        Vec2 origin;
        Vec2 offset;
        double duration = 0;
        double elapsed = 0;
    };

    void startPan(Vec2 offset, double seconds);

    BattleStage& _stage;
    BattleField& _field;
    std::optional<Pan> _pan;
};

}  // namespace cloudstep
