// A clock for nodes: stepping it runs their actions and then their per-frame updates.
// The stage steps its own every frame. Make more to run part of the scene at another pace: a node stays for life
// on the scheduler that was current (see SchedulerScope) when it was made.
#pragma once

#include "platform/lifetime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cloudstep {

class Node;

class NodeScheduler {
public:
    NodeScheduler() = default;
    NodeScheduler(const NodeScheduler&) = delete;
    NodeScheduler& operator=(const NodeScheduler&) = delete;

    void update(float seconds);

    void setTimeScale(float scale) { _timeScale = scale; }

    // Calls back at every step, before the nodes, for as long as the callback's owner lives.
    void everyStep(Callback<float> callback);
    // Calls back once; with no delay, in the next step.
    void callAfter(double seconds, Callback<> callback);

private:
    friend class Node;

    struct DelayedCall {
        double due;
        Callback<> callback;
    };

    void enlist(Node& node);
    void forget(Node& node);
    void runCallbacks(float seconds);
    void dropIdleNodes();

    std::vector<Node*> _nodes;  // Null where a node went during a step.
    std::vector<Callback<float>> _stepCallbacks;
    std::vector<DelayedCall> _delayedCalls;
    std::uint64_t _step = 0;
    double _now = 0;
    float _timeScale = 1;
    bool _stepping = false;
};

// While one exists, new nodes take the given scheduler. Scopes nest.
class SchedulerScope {
public:
    explicit SchedulerScope(std::shared_ptr<NodeScheduler> scheduler);
    ~SchedulerScope();
    SchedulerScope(const SchedulerScope&) = delete;
    SchedulerScope& operator=(const SchedulerScope&) = delete;

private:
    std::shared_ptr<NodeScheduler> _outer;
};

}  // namespace cloudstep
