/*
 * Each step advances the clock, runs the callbacks, then the listed nodes' actions and lastly
 * their updates. Nodes are listed by raw pointer and keep their own index, so one that leaves only
 * nulls its entry, and the gaps are closed when the step ends. SchedulerScope swaps the stage's
 * current scheduler and puts the former one back.
 */
#include "engine/scene/node_scheduler.h"

#include <algorithm>

#include "engine/scene/motion.h"
#include "engine/scene/stage.h"
#include "platform/fault.h"

namespace cloudstep {

void NodeScheduler::update(float seconds) {
    if (_stepping) fail("a scheduler was stepped from inside its own step");
    // Delays run on scaled time too: at scale 0.5, a delay of 1 takes 2 seconds of steps.
    seconds *= _timeScale;
    _stepping = true;
    ++_step;
    _now += seconds;

    // Nodes that join during the step wait for the next one.
    const size_t count = _nodes.size();
    runCallbacks(seconds);
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, since earlier code in the step may have grown the list or
        // nulled this entry.
        Node* node = _nodes[i];
        if (node && node->isTicking()) node->stepActions(seconds, _step);
    }
    for (size_t i = 0; i < count; ++i) {
        Node* node = _nodes[i];
        if (node && node->_wantsUpdate && node->isTicking()) contain("update", [&] { node->update(seconds); });
    }
    dropIdleNodes();
    _stepping = false;
}

void NodeScheduler::everyStep(Callback<float> callback) {
    _stepCallbacks.push_back(std::move(callback));
}

void NodeScheduler::callAfter(double seconds, Callback<> callback) {
    const double due = _now + seconds;
    // Keeps the list sorted by due time, with equal times in order of arrival.
    const auto later = std::ranges::upper_bound(_delayedCalls, due, {}, &DelayedCall::due);
    _delayedCalls.insert(later, {due, std::move(callback)});
}

void NodeScheduler::runCallbacks(float seconds) {
    const auto notDue = std::ranges::upper_bound(_delayedCalls, _now + act::kTimeTolerance, {}, &DelayedCall::due);
    // Moved out before any runs, so a call may add another; with no delay that one waits for the
    // next step.
    const std::vector<DelayedCall> due(_delayedCalls.begin(), notDue);
    _delayedCalls.erase(_delayedCalls.begin(), notDue);

    std::erase_if(_stepCallbacks, [](const auto& callback) { return !callback; });
    for (size_t i = 0, count = _stepCallbacks.size(); i < count; ++i) {
        // A copy, because the callback may add to the vector and so move its elements.
        const Callback<float> callback = _stepCallbacks[i];
        contain("frame", [&] { callback(seconds); });
    }
    for (const DelayedCall& call : due) contain("delayed call", call.callback);
}

void NodeScheduler::enlist(Node& node) {
    if (node._schedulerSlot >= 0) return;
    node._schedulerSlot = static_cast<int>(_nodes.size());
    _nodes.push_back(&node);
}

void NodeScheduler::forget(Node& node) {
    if (node._schedulerSlot < 0) return;
    _nodes[static_cast<size_t>(node._schedulerSlot)] = nullptr;
    node._schedulerSlot = -1;
}

void NodeScheduler::dropIdleNodes() {
    size_t kept = 0;
    for (Node* node : _nodes) {
        if (!node) continue;
        // A paused node that still has actions stays listed.
        if (node->_actions.empty() && !node->_wantsUpdate) {
            node->_schedulerSlot = -1;
        } else {
            node->_schedulerSlot = static_cast<int>(kept);
            // Closes gaps in place: of A, null, C, the last gets slot 1.
            _nodes[kept++] = node;
        }
    }
    _nodes.resize(kept);
}

SchedulerScope::SchedulerScope(std::shared_ptr<NodeScheduler> scheduler)
    : _outer(std::exchange(stage()._current, std::move(scheduler))) {}

SchedulerScope::~SchedulerScope() {
    stage()._current = std::move(_outer);
}

}  // namespace cloudstep
