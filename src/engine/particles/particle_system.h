// A node that emits particles from its origin and draws them.
#pragma once

#include "engine/particles/particle_config.h"
#include "engine/scene/node.h"
#include "platform/random.h"

namespace cloudstep {

class ParticleSystem : public Node {
public:
    // What the particles already emitted move with.
    enum class PositionType {
        Free,      // Nothing: they stay where they are on the stage.
        Relative,  // The emitter's parent.
        Grouped,   // The emitter.
    };

    explicit ParticleSystem(ParticleConfig config);

    void setPositionType(PositionType type);
    void pauseEmissions() { _emitting = false; }
    void resumeEmissions() { _emitting = true; }
    // Removes the node when its duration is over and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }

    // Where the living particles are on the stage.
    std::vector<Vec2> getParticlePositions() const;

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    struct Mote {
        Vec2 birthplace;  // The emitter's origin at that time, in the space that the position type names.
        Vec2 offset;
        Vec2 velocity;
        float spin;
        float startSize;
        float endSize;
        float life;
        float age = 0;
    };

    bool isOver() const { return _config.duration >= 0 && _elapsed >= _config.duration; }
    void emit(float seconds);
    float pick(ParticleConfig::Varying value);
    Affine toReferenceSpace() const;

    ParticleConfig _config;
    std::vector<Mote> _motes;
    Random _random;  // Its own, so that decoration never disturbs the game's sequence.
    PositionType _positionType = PositionType::Free;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = true;
    bool _autoRemove = false;
};

}  // namespace cloudstep
