// How an emitter's particles look and move, read from a property list; see docs/resources.md.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace cloudstep {

struct ParticleConfig {
    // Each particle takes a value up to `spread` away from the mean.
    struct Varying {
        float mean = 0;
        float spread = 0;
    };

    FrameRef image;
    bool additive = false;
    int limit = 100;
    float rate = 30;      // Particles a second.
    float duration = -1;  // Seconds of emission; negative is for ever.
    Varying life{1};
    Varying x;
    Varying y;
    Varying direction;  // Degrees clockwise from straight up.
    Varying speed;
    Varying spin;  // Degrees a second.
    Varying startSize{16};
    Varying endSize{16};
    Vec2 gravity;
    Color startColor;
    Color endColor = Color::white.withAlpha(0);

    // Throws a Fault that names the file and the key.
    static ParticleConfig load(std::string_view path);
};

}  // namespace cloudstep
