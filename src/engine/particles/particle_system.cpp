/*
 * Each update ages and moves the living motes, drops the expired ones and then emits new ones;
 * drawing derives size, colour and rotation from a mote's age. A birthplace is kept in the space
 * that the position type names and brought back into the node's own space when needed, while the
 * offset is always along the node's own axes.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace cloudstep {

ParticleSystem::ParticleSystem(ParticleConfig config) : _config(std::move(config)) {
    scheduleUpdate();
}

Affine ParticleSystem::toReferenceSpace() const {
    switch (_positionType) {
        case PositionType::Free: return toWorld();
        case PositionType::Relative: return toParent();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::setPositionType(PositionType type) {
    // The old space must be inverted before the type changes; each birthplace then goes from the
    // old space through the node's own into the new, so no mote jumps.
    const Affine toOwn = toReferenceSpace().inverse();
    _positionType = type;
    const Affine conversion = toReferenceSpace() * toOwn;
    for (Mote& mote : _motes) mote.birthplace = conversion.apply(mote.birthplace);
}

float ParticleSystem::pick(ParticleConfig::Varying value) {
    return value.mean + value.spread * static_cast<float>(_random.real(-1, 1));
}

void ParticleSystem::update(float seconds) {
    for (Mote& mote : _motes) {
        mote.age += seconds;
        mote.velocity += _config.gravity * seconds;
        mote.offset += mote.velocity * seconds;
    }
    std::erase_if(_motes, [](const Mote& mote) { return mote.age >= mote.life; });
    // Emitting after the ageing lets new motes start at age 0.
    if (_emitting && !isOver()) emit(seconds);
    if (_autoRemove && isOver() && _motes.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // Only emission advances this clock, so a pause doesn't use up the duration.
    _elapsed += seconds;
    _owed += _config.rate * seconds;
    const Vec2 birthplace = toReferenceSpace().apply(Vec2{});
    // Fractions carry over: at a rate of 30, a step of 0.05 seconds owes 1.5, which emits one and
    // keeps 0.5.
    for (; _owed >= 1 && std::ssize(_motes) < _config.limit; _owed -= 1) {
        const Vec2 heading = Affine::placement({}, pick(_config.direction), {1, 1}).apply(Vec2{0, 1});
        _motes.push_back({.birthplace = birthplace,
                          .offset = {pick(_config.x), pick(_config.y)},
                          .velocity = heading * pick(_config.speed),
                          .spin = pick(_config.spin),
                          .startSize = pick(_config.startSize),
                          .endSize = pick(_config.endSize),
                          .life = pick(_config.life)});
    }
    // While the limit blocks emission the debt stays at one at most, so no burst follows when room
    // appears.
    _owed = std::min(_owed, 1.F);
}

std::vector<Vec2> ParticleSystem::getParticlePositions() const {
    const Affine toOwn = toReferenceSpace().inverse();
    std::vector<Vec2> positions;
    for (const Mote& mote : _motes)
        positions.push_back(convertToWorldSpace(toOwn.apply(mote.birthplace) + mote.offset));
    return positions;
}

void ParticleSystem::draw(Canvas& canvas, const DrawContext& context) {
    if (!_config.image || _motes.empty()) return;
    const Affine toOwn = toReferenceSpace().inverse();
    for (const Mote& mote : _motes) {
        // A spread can make a life zero or negative, and such a mote lasts until the next update;
        // skipping it avoids dividing by zero.
        if (mote.life <= 0) continue;
        const float t = mote.age / mote.life;
        const float size = std::max(0.F, mix(mote.startSize, mote.endSize, t));
        const Affine placement =
            Affine::placement(toOwn.apply(mote.birthplace) + mote.offset, mote.spin * mote.age, {1, 1});
        const Paint paint{context.color * mix(_config.startColor, _config.endColor, t), _config.additive};
        canvas.drawImage(*_config.image, context.world * placement, Rect{}.expanded(size / 2), paint);
    }
}

}  // namespace cloudstep
