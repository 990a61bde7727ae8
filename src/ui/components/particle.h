// A particle system from res/anim/particle, by its id. With a missing or broken file it logs and stays empty.
#pragma once

#include "engine/particles/particle_system.h"
#include "ui/components/spine_id.h"

namespace cloudstep {

class Particle : public Node {
public:
    using PositionType = ParticleSystem::PositionType;

    explicit Particle(const SpineId& id);

    const SpineId& getId() const { return _id; }
    ParticleSystem* getParticleSystem() const { return _system.get(); }

    // Removes the node.
    void stop() { removeFromParent(); }
    void setPositionType(PositionType type);
    void setAutoRemoveOnFinish(bool remove);
    void pauseEmissions();
    void resumeEmissions();

private:
    SpineId _id;
    Weak<ParticleSystem> _system;
};

}  // namespace cloudstep
