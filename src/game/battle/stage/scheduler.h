// A clock of the battle's own, which can run faster or slower than real time or be paused, and advances in bounded
// steps whatever the frame rate. Nodes made while it is bound run their actions and animations on it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node_scheduler.h"

namespace cloudstep {

class UpdateTarget {
public:
    virtual void update(double seconds) = 0;

protected:
    ~UpdateTarget() = default;
};

class Scheduler final : public UpdateTarget {
public:
    static constexpr double kStepLength = 1.0 / 30;
    // A hitch longer than this is dropped whole instead of being caught up with.
    static constexpr double kOverrunLimit = 0.2;

    // The targets must outlive the scheduler's last update.
    explicit Scheduler(std::vector<UpdateTarget*> targets = {}) : _targets(std::move(targets)) {}

    void setSpeed(double speed) { _speed = speed; }
    double getSpeed() const { return _speed; }
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isRunning() const { return !_paused; }

    // Has the stage call update() every frame, until unregistered or destroyed.
    void registerForDefaultSchedler();
    void unRegisterForDefaultSchedler() { _registration.renew(); }
    void scheduleUpdateForTargets(std::vector<UpdateTarget*> targets) { _targets = std::move(targets); }

    // `const auto scope = scheduler.bind();` puts the nodes made in the rest of the block on this clock.
    [[nodiscard]] SchedulerScope bind() const { return SchedulerScope(_nodes); }
    // The same for one function, whose result it passes on.
    template <class Create>
    decltype(auto) setupSchedAndActionMgr(Create create) const {
        const SchedulerScope scope(_nodes);
        return create();
    }
    NodeScheduler& getScheduler() const { return *_nodes; }

    void update(double seconds) override;

private:
    void step();

    std::vector<UpdateTarget*> _targets;
    std::shared_ptr<NodeScheduler> _nodes = std::make_shared<NodeScheduler>();
    Owner _registration;
    double _speed = 1;
    double _accumulated = 0;
    bool _paused = false;
};

}  // namespace cloudstep
