// Runs a unit's actions, one at a time. Starting another stops nothing that is under way, except that a unit makes
// one move at a time; starting the running one again first calls its pending callback.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Unit;

class ActionCtrl {
public:
    explicit ActionCtrl(Unit& unit) : _unit(unit) {}

    // These two complete when the model next reports the end of an animation.
    void attack(Callback<> onDone);
    void idle(Callback<> onDone);
    // Never completes.
    void noWait(std::string_view animation, bool loop);
    void run(Vec2 point, double speed, Callback<> onDone);
    void moveOff(Vec2 offset, double seconds, bool backToStart, Callback<> onDone);
    // At recovery the unit stands again, or falls when it has no hp left.
    void hit(std::string_view animation, double recoverSeconds, Callback<> onDone = {});
    void die(Callback<> onDone);
    void reborn(Callback<> onDone);
    void stopAction() { _running.reset(); }

private:
    enum Action { Attack, Idle, NoWait, Run, MoveOff, Hit, Die, Reborn, kActionCount };

    void start(Action action, Callback<> onDone);
    void done(Action action);
    Callback<> completion(Action action);
    void playToEnd(Action action, std::string_view animation, bool loop);
    void endKnockBack();
    void recover();
    void playDeath(bool thenFade);
    void fadeOut();

    Unit& _unit;
    std::array<Callback<>, kActionCount> _pending;
    std::optional<Action> _running;
    // Where a move by an offset will jump back to.
    std::optional<Vec2> _returnPoint;
    int _deathListener = 0;
};

}  // namespace cloudstep
