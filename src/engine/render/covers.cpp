#include "engine/render/covers.h"

#include <algorithm>
#include <cmath>

namespace cloudstep {
namespace {

// In pixels of the target: a smaller rectangle is not worth cutting.
constexpr float kLeastCut = 64 * 64;
// A rectangle cut by many covers is drawn whole, as its pieces would cost more than the pixels they save.
constexpr size_t kMostPieces = 16;

Bounds boundsOf(const Quad& quad) {
    float left = quad.corners[0].position.x;
    float right = left;
    float bottom = quad.corners[0].position.y;
    float top = bottom;
    for (const Vertex& corner : quad.corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    return {left, bottom, right, top};
}

// Whether every corner shows the same texel in the same colour, as a plain shape does, so that any rectangle of it
// drawn alone shows just what the whole showed there. A picture so cut would be sampled a little off, where the
// rounding of its new corners' coordinates meets a sharp change of its texels, and show a step or two apart there.
bool uniform(const Quad& quad) {
    const Vertex& first = quad.corners[0];
    return std::all_of(std::begin(quad.corners) + 1, std::end(quad.corners),
                       [&](const Vertex& corner) { return corner.uv == first.uv && corner.color == first.color; });
}

// The uniform quad cut down to `piece`, its corners in the same order round it.
Quad pieceOf(const Quad& quad, const Bounds& box, const Bounds& piece) {
    Quad cut = quad;
    for (Vertex& corner : cut.corners) {
        const Vec2 at = corner.position;
        corner.position = {at.x == box.left ? piece.left : piece.right, at.y == box.bottom ? piece.bottom : piece.top};
    }
    return cut;
}

// What is left of `piece` round `hole`: up to four rectangles, below, above, left and right of it.
void addLeftOver(const Bounds& piece, const Bounds& hole, std::vector<Bounds>& pieces) {
    const float bottom = std::max(piece.bottom, hole.bottom);
    const float top = std::min(piece.top, hole.top);
    if (piece.bottom < bottom) pieces.push_back({piece.left, piece.bottom, piece.right, bottom});
    if (top < piece.top) pieces.push_back({piece.left, top, piece.right, piece.top});
    if (piece.left < hole.left) pieces.push_back({piece.left, bottom, hole.left, top});
    if (hole.right < piece.right) pieces.push_back({hole.right, bottom, piece.right, top});
}

}  // namespace

std::optional<Bounds> axisBox(const Quad& quad) {
    const Vertex* c = quad.corners;
    const auto p = [c](int i) { return c[i].position; };
    const bool alongFirst = p(0).y == p(1).y && p(1).x == p(2).x && p(2).y == p(3).y && p(3).x == p(0).x;
    const bool acrossFirst = p(0).x == p(1).x && p(1).y == p(2).y && p(2).x == p(3).x && p(3).y == p(0).y;
    if (!alongFirst && !acrossFirst) return std::nullopt;
    const Bounds box = boundsOf(quad);
    if (box.right <= box.left || box.top <= box.bottom) return std::nullopt;
    return box;
}

Rect uvBounds(const Quad& quad) {
    Vec2 low = quad.corners[0].uv;
    Vec2 high = low;
    for (const Vertex& corner : quad.corners) {
        low = {std::min(low.x, corner.uv.x), std::min(low.y, corner.uv.y)};
        high = {std::max(high.x, corner.uv.x), std::max(high.y, corner.uv.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void keepUncovered(const Quad& quad, size_t order, std::span<const Cover> covers, float density,
                   std::vector<Quad>& kept) {
    const auto later = std::upper_bound(covers.begin(), covers.end(), order,
                                        [](size_t order, const Cover& cover) { return order < cover.quad; });
    const std::span<const Cover> after(later, covers.end());
    if (after.empty()) return kept.push_back(quad);
    const Bounds bounds = boundsOf(quad);
    if (std::any_of(after.begin(), after.end(), [&](const Cover& cover) { return cover.box.holds(bounds); })) return;
    const std::optional<Bounds> box = axisBox(quad);
    const bool worthCutting = box && box->area() * density * density >= kLeastCut && uniform(quad);
    if (!worthCutting ||
        std::none_of(after.begin(), after.end(), [&](const Cover& cover) { return cover.box.meets(*box); })) {
        return kept.push_back(quad);
    }
    std::vector<Bounds> pieces{*box};
    std::vector<Bounds> next;
    for (const Cover& cover : after) {
        next.clear();
        for (const Bounds& piece : pieces) {
            piece.meets(cover.box) ? addLeftOver(piece, cover.box, next) : next.push_back(piece);
        }
        if (next.size() > kMostPieces) return kept.push_back(quad);
        std::swap(pieces, next);
    }
    for (const Bounds& piece : pieces) kept.push_back(pieceOf(quad, *box, piece));
}

}  // namespace cloudstep
