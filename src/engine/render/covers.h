// What opaque quads hide of the quads drawn before them, so that a renderer fills those pixels once, not twice or more.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace cloudstep {

// A rectangle by its four edges, which are kept as they are given, so that two that meet share an edge exactly.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    float area() const { return (right - left) * (top - bottom); }
    bool holds(const Bounds& other) const {
        return other.left >= left && other.bottom >= bottom && other.right <= right && other.top <= top;
    }
    bool meets(const Bounds& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// An opaque rectangle that a frame draws, in world points, and the number of the quad that draws it.
struct Cover {
    size_t quad = 0;
    Bounds box;
};

// The rectangle that a quad fills, when its sides run along the axes.
std::optional<Bounds> axisBox(const Quad& quad);
// The least rectangle of texture coordinates that holds the quad's.
Rect uvBounds(const Quad& quad);

// Adds to `kept` what the covers that come after the quad numbered `order` leave of it: the whole quad, nothing, or,
// of a large rectangle of one colour that they hide in part, such as a dim layer, the rectangles round them. Those
// meet the covers' edges exactly, so that each pixel is still filled by the one or the other. A large picture that they
// hide in part is kept out of `kept` and drawn whole through each rectangle that `through` is given, of whole pixels of
// `target` round the pixels that the covers fill: so each pixel samples it just as drawing it all would, which a piece
// of it with new corners, whose texels the renderer places again, would not quite.
void keepUncovered(const Quad& quad, size_t order, std::span<const Cover> covers, const FrameSetup& target,
                   std::vector<Quad>& kept, std::vector<Rect>& through);

}  // namespace cloudstep
