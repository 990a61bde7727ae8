/*
 * Loads a particle system from a plist file and passes calls on to it; without a usable file it
 * logs an error and the calls do nothing.
 */
#include "ui/components/particle.h"

#include "platform/fault.h"
#include "platform/files.h"
#include "runtime/log.h"

namespace cloudstep {

Particle::Particle(const SpineId& id) : _id(id) {
    const std::string path = id.fileIn("res/anim/particle", ".plist");
    if (!files().exists(path)) {
        log4ui.error("{} not exist!", path);
        return;
    }
    try {
        // If loading throws, the assignment is not reached and `_system` stays unset, which the
        // methods below test for.
        _system = addPart<ParticleSystem>(ParticleConfig::load(path));
    } catch (const Fault& fault) {
        log4ui.error("{} create failed! {}", path, fault.what());
    }
}

void Particle::setPositionType(PositionType type) {
    if (_system) _system->setPositionType(type);
}

void Particle::setAutoRemoveOnFinish(bool remove) {
    if (_system) _system->setAutoRemoveOnFinish(remove);
}

void Particle::pauseEmissions() {
    if (_system) _system->pauseEmissions();
}

void Particle::resumeEmissions() {
    if (_system) _system->resumeEmissions();
}

}  // namespace cloudstep
