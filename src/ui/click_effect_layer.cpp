/*
 * Moves a single particle emitter to the latest touch and lets it emit only while the finger is
 * down or moving.
 */
#include "ui/click_effect_layer.h"

#include "engine/scene/stage.h"
#include "ui/components/particle.h"

namespace cloudstep {
namespace {

constexpr int kClickParticle = 1001;

}  // namespace

ClickEffectLayer::ClickEffectLayer() {
    stage().addTouchObserver(guard([this](const Touch& touch) { follow(touch); }));
}

void ClickEffectLayer::follow(const Touch& touch) {
    // The pointer is weak, so the emitter is made at the first touch and again if it has gone.
    if (!_particle) {
        _particle = add<Particle>(kClickParticle);
        _particle->setPositionType(Particle::PositionType::Free);
    }
    _particle->setPosition(touch.position);
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        _particle->resumeEmissions();
    } else {
        _particle->pauseEmissions();
    }
}

}  // namespace cloudstep
