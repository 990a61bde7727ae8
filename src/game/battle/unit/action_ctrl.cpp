/*
 * Turns a unit's actions into animations and movements on its model, and tells the caller when
 * each is over. start() files the caller's callback under its action, and done() runs it once the
 * animation, move or timer ends. Callbacks of different actions wait side by side, so a blow can
 * land during a move without losing either. Death may begin in recover() or in die(), and the
 * unit's usedDeadAction flag keeps the fall from playing twice in one life.
 */
#include "game/battle/unit/action_ctrl.h"

#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"

namespace cloudstep {
namespace {

constexpr double kActionCtrlFadeSeconds = 1;
constexpr double kLieSeconds = 5;
constexpr Vec2 kGraveyard{-300, -300};

}  // namespace

void ActionCtrl::start(Action action, Callback<> onDone) {
    // Starting the same action again first completes the earlier request, whose callback would
    // otherwise be overwritten and never run.
    if (_running == action) done(action);
    _running = action;
    _pending[action] = std::move(onDone);
}

void ActionCtrl::done(Action action) {
    // The slot is emptied before the call, so a callback that starts the same action again does
    // not lose its new entry.
    std::exchange(_pending[action], {})();
}

Callback<> ActionCtrl::completion(Action action) {
    return _unit.guard([this, action] { done(action); });
}

void ActionCtrl::playToEnd(Action action, std::string_view animation, bool loop) {
    _unit.getModel().play(animation, loop);
    // Added after play(), because replacing an animation reports the end of the old one, which
    // must not count as the end of this action.
    _unit.getModel().addPlayCallback(_unit.guard([this, action] { done(action); }), {AnimEventType::End});
}

void ActionCtrl::attack(Callback<> onDone) {
    start(Attack, std::move(onDone));
    playToEnd(Attack, "attack", false);
}

void ActionCtrl::idle(Callback<> onDone) {
    start(Idle, std::move(onDone));
    playToEnd(Idle, "stand", true);
}

void ActionCtrl::noWait(std::string_view animation, bool loop) {
    start(NoWait, {});
    _unit.getModel().play(animation, loop);
}

// Moves

// Otherwise blows in quick succession would push a unit a little further from its slot each time.
void ActionCtrl::endKnockBack() {
    const std::optional<Vec2> point = std::exchange(_returnPoint, {});
    // A unit pushed from x 100 and struck again at 115 goes back to 100 first, so the next push
    // also starts and ends at 100.
    if (point && _unit.getModel().hasAction(UnitModel::kMoveTag)) _unit.setPosition(*point);
}

void ActionCtrl::run(Vec2 point, double speed, Callback<> onDone) {
    start(Run, std::move(onDone));
    // Comes before the distance is measured, since it may change the unit's position.
    endKnockBack();
    const double seconds = _unit.getPosition().distance(point) / (speed > 0 ? speed : unit_const::MOVE_SPEED);
    _unit.getModel().moveTo(point, seconds, completion(Run));
}

void ActionCtrl::moveOff(Vec2 offset, double seconds, bool backToStart, Callback<> onDone) {
    start(MoveOff, std::move(onDone));
    endKnockBack();
    if (backToStart) _returnPoint = _unit.getPosition();
    _unit.getModel().moveBy(offset, seconds, _unit.guard([this] {
        if (_returnPoint) _unit.setPosition(*std::exchange(_returnPoint, {}));
        done(MoveOff);
    }));
}

// Blows and death

void ActionCtrl::hit(std::string_view animation, double recoverSeconds, Callback<> onDone) {
    start(Hit, std::move(onDone));
    if (!animation.empty()) _unit.getModel().play(animation);
    // Without a recovery time recover() is skipped, so neither the stand animation nor the death
    // check follows.
    if (recoverSeconds <= 0) return done(Hit);
    _unit.getStage().timerAfter(recoverSeconds, _unit.guard([this] { recover(); }));
}

void ActionCtrl::recover() {
    const bool fallen = _unit.attr().usedDeadAction;
    if (_unit.getHp() <= 0) {
        // During a knock-back the unit's slot is recorded, not the point it has been pushed to.
        _unit.setDiePos(_returnPoint.value_or(_unit.getPosition()));
        // Falls without fading; die() later finds usedDeadAction set and starts the fade itself.
        if (!fallen) playDeath(false);
    } else if (!fallen) {
        _unit.getModel().play("stand", true);
    }
    done(Hit);
}

void ActionCtrl::playDeath(bool thenFade) {
    UnitModel& model = _unit.getModel();
    _unit.attr().isDeading = true;
    _unit.attr().usedDeadAction = true;
    model.play("death");
    _deathListener = model.onAnimationEnd("death", _unit.guard([this, thenFade] {
        _unit.attr().isDeading = false;
        if (thenFade) fadeOut();
    }));
}

void ActionCtrl::die(Callback<> onDone) {
    start(Die, std::move(onDone));
    _unit.setDiePos(_unit.getPosition());
    // A held or frozen model would never get to the end of its fall.
    const bool fadeNow = _unit.attr().usedDeadAction || _unit.getModel().isAnimationStuck();
    // A unit that has not fallen yet plays its death and fades when that ends, unless its model is
    // stuck; then the fade starts right away.
    if (!_unit.attr().usedDeadAction) playDeath(!fadeNow);
    if (fadeNow) fadeOut();
    _unit.getCamp().removeCameUpUnits(_unit);
    // Reported at once, without waiting for the fall or the fade.
    done(Die);
}

void ActionCtrl::fadeOut() {
    UnitModel& model = _unit.getModel();
    // Fading in and out share this tag, so a new fade takes the place of the old one.
    model.stopActionByTag(UnitModel::kScaleTag);
    model.runAction(
        act::sequence(act::fadeOut(kActionCtrlFadeSeconds), act::delay(kLieSeconds), act::place(kGraveyard)),
        UnitModel::kScaleTag);
}

void ActionCtrl::reborn(Callback<> onDone) {
    start(Reborn, std::move(onDone));
    UnitModel& model = _unit.getModel();
    // Replacing "death" reports its end too, which must not fade the unit out again.
    model.delPlayCallback(_deathListener);
    _unit.attr().isDeading = false;
    _unit.attr().usedDeadAction = false;
    model.play("stand", true);
    // Also cancels a fade still under way, whose last step would move the model to the graveyard.
    model.stopAllActions();
    model.runAction(act::fadeIn(kActionCtrlFadeSeconds), UnitModel::kScaleTag);
    _unit.getCamp().addComeUpUnits(_unit);
    done(Reborn);
}

}  // namespace cloudstep
