// What a skeleton reports about its animations.
#pragma once

#include <string>

namespace cloudstep {

enum class AnimEventType {
    Start,     // An animation began.
    Complete,  // It reached its end; a looping one does at every pass.
    Event,     // It passed a key event.
    End,       // It ran out, was replaced or was cleared.
};

struct AnimEvent {
    AnimEventType type = AnimEventType::Start;
    std::string animation;
    std::string name;  // Of the key event.
};

// A bone's place: `x` and `y` in its parent bone, the rest in the skeleton's own space.
struct BoneInfo {
    float x = 0;
    float y = 0;
    float worldX = 0;
    float worldY = 0;
    float rotation = 0;
};

}  // namespace cloudstep
