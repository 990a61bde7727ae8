/*
 * Scales frame time by the speed and hands it out in slices of at most kStepLength, first to the
 * targets and then to the bound nodes.
 */
#include "game/battle/stage/scheduler.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace cloudstep {

void Scheduler::registerForDefaultSchedler() {
    // A second registration would otherwise advance the clock twice a frame.
    unRegisterForDefaultSchedler();
    stage().scheduler().everyStep(_registration.guard([this](float seconds) { update(seconds); }));
}

void Scheduler::update(double seconds) {
    if (!_paused) _accumulated += seconds * _speed;
    if (_accumulated > kOverrunLimit) _accumulated = 0;
    if (_accumulated <= 0 || _paused) return;
    // A backlog of 0.05 s runs one step of 1/30 and keeps the remaining 0.017 for the next frame.
    // A target may pause the clock midway, which ends the loop.
    do {
        step();
    } while (_accumulated >= kStepLength && !_paused);
}

void Scheduler::step() {
    const double slice = std::min(_accumulated, kStepLength);
    _accumulated -= slice;
    for (std::size_t index = 0; index < _targets.size() && !_paused; ++index) _targets[index]->update(slice);
    _nodes->update(static_cast<float>(slice));
}

}  // namespace cloudstep
