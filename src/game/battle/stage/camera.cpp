/*
 * Runs the zoom as an action on the root view, while update moves the field layer step by step.
 * The two meet in update, which reads the scale reached so far and limits the pan by it.
 */
#include "game/battle/stage/camera.h"

#include <algorithm>

#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"

namespace cloudstep {
namespace {

constexpr double kZoomBackSeconds = 0.1;

}  // namespace

void Camera::scaleToUnit(UnitId uid, float value, double time, std::optional<double> delay,
                         std::optional<double> interval, Callback<> onEnd) {
    startPan(kFieldSize.center() - _stage.getUnit(uid).getPosition(), time);
    std::vector<act::Action> steps{act::delay(delay.value_or(0)), act::scaleTo(time, value)};
    if (interval) {
        steps.push_back(act::delay(*interval));
        steps.push_back(act::scaleTo(kZoomBackSeconds, 1));
    }
    steps.push_back(act::call(std::move(onEnd)));
    _field.getRootView().runAction(act::sequence(std::move(steps)));
}

void Camera::scaleTo(float value, double time, Callback<> onEnd) {
    // Minus the present position leads back to the origin: from (30, -10) the offset is (-30, 10).
    startPan(-_field.getView().getPosition(), time);
    _field.getRootView().runAction(act::sequence(act::scaleTo(time, value), act::call(std::move(onEnd))));
}

void Camera::reset() {
    _pan.reset();
    // The pan is dropped even without a view, so that it can't carry over to the next one.
    if (!_field.hasView()) return;
    _field.getRootView().stopAllActions();
    _field.getRootView().setScale(1);
    _field.getView().setPosition({});
}

void Camera::startPan(Vec2 offset, double seconds) {
    // Replaces a running pan and starts from where the layer stands now, so the picture doesn't
    // jump.
    _pan = Pan{.origin = _field.getView().getPosition(), .offset = offset, .duration = seconds};
}

void Camera::update(double seconds) {
    if (!_pan || !_field.hasView()) return;
    _pan->elapsed = std::min(_pan->elapsed + seconds, _pan->duration);
    // A pan of no duration counts as finished at once, which also avoids dividing by zero.
    const double share = _pan->duration > 0 ? _pan->elapsed / _pan->duration : 1;
    const Vec2 wanted = _pan->origin + _pan->offset * static_cast<float>(share);

    // Below a zoom of 1 there is no room to pan at all.
    const float zoom = std::max(_field.getRootView().getScale(), 1.F);
    // At zoom 2 the room is half the centre's coordinates, at 1.25 a fifth. The floor of 1 on the
    // zoom also keeps the bounds of the clamp in order.
    const Vec2 room = kFieldSize.center() * ((zoom - 1) / zoom);
    _field.getView().setPosition(std::clamp(wanted.x, -room.x, room.x), std::clamp(wanted.y, -room.y, room.y));
    if (share >= 1) _pan.reset();
}

}  // namespace cloudstep
